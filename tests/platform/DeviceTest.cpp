/*
 * Checks the device helpers against native objects that the tests define themselves: the spacing
 * of vibrations, the worker thread that makes them, and the queries about memory, directories and
 * the clipboard. Vibration needs AndroidJavaObjectManager initialised first, because the vibrator
 * is fetched through the current activity's getSystemService. One test runs with the desktop
 * services gone, where the queries answer with failure values instead of throwing.
 */
#include <future>

#include "platform/PlatformFixture.h"
#include "platform/device/AndroidJavaObjectManager.h"
#include "platform/device/AndroidVirbrate.h"
#include "platform/device/MemoryStatus.h"
#include "platform/device/RunPlatformHelper.h"
#include "platform/device/VeltoPluginTools.h"

namespace yard {
namespace {

using namespace std::chrono_literals;
using DeviceTest = PlatformFixture;

TEST(VibrationGapsTest, AShortVibrationYieldsToAnyAndTheOthersOnlyToTheirOwnKind) {
    using enum TODO_VIBRATE_TYPE;
    // Times are in milliseconds, and a refused call leaves no mark: the short at 22 is refused,
    // yet the one at 23 begins. The mid at 130 begins in spite of the long from 100, then holds
    // back the short at 180, 50 ms later, but not the one at 181.
    const std::tuple<int, TODO_VIBRATE_TYPE, bool> steps[] = {
        {0, t_short, true}, {22, t_short, false}, {23, t_short, true}, {100, t_long, true},   {130, t_short, false},
        {130, t_mid, true}, {170, t_long, false}, {180, t_mid, false}, {180, t_short, false}, {181, t_short, true}};
    VibrationGaps gaps;
    for (const auto& [time, type, begins] : steps) {
        EXPECT_EQ(gaps.TryBegin(type, VibrationGaps::TimePoint(time * 1ms)), begins) << time;
    }
}

TEST_F(DeviceTest, TheWorkerRunsOnlyWithAVibratorAndItsFailureIsRecordedOnTheMainThread) {
    Start();
    AndroidJavaObjectManager::instance().Init();
    AndroidVirbrate service;
    service.Init();
    EXPECT_FALSE(service.IsWorking());
    const NativeRef& activity = AndroidJavaObjectManager::instance().CurrentActitivy();

    std::promise<NativeArgs> call;
    const auto vibrator = std::make_shared<NativeObject>();
    vibrator->Define("vibrate", [&](const NativeArgs& args) {
        // The value is set before the throw, so the test thread wakes with the arguments even
        // though the call fails.
        call.set_value(args);
        throw std::runtime_error("motor stuck");
    });
    activity->DefineConstant("getSystemService", vibrator);
    // Asked for while no worker runs; the request must be kept until the second Init() starts one.
    service.MidVirbrate();
    service.Init();
    EXPECT_EQ(call.get_future().get(), (NativeArgs{std::vector<std::int64_t>{0, 50}, -1}));
    service.Dispose();
    EXPECT_FALSE(service.IsWorking());
    EXPECT_THAT(LoggedEvents("crash"), IsEmpty());
    // The failure happened on the worker, so it reaches the log only once the main thread runs a
    // frame.
    app.Frames();
    EXPECT_EQ(LoggedEvents("crash").at(0)["reason"], "motor stuck");
}

TEST_F(DeviceTest, AVibratorThatCannotBeHadLeavesTheGameWithoutShaking) {
    Start();
    AndroidJavaObjectManager::instance().Init();
    AndroidJavaObjectManager::instance().CurrentActitivy()->Define(
        "getSystemService", [](const NativeArgs&) -> NativeValue { throw std::runtime_error("no such service"); });
    AndroidVirbrate service;
    service.Init();
    EXPECT_FALSE(service.IsWorking());
    EXPECT_EQ(app.Logged(LogLevel::Error, "no such service"), 1);
}

TEST_F(DeviceTest, TheDesktopAnswersTheDeviceQueries) {
    EXPECT_GT(RunPlatformHelper::GetAvailMemory(), 0);
    EXPECT_GT(MemoryStatus::GetAvailableExternalMemorySize(), 0);
    EXPECT_GT(VeltoPluginTools::MemoryUsage(), 0);
    VeltoPluginTools::Copy("text");
    EXPECT_EQ(VeltoPluginTools::Paste(), "text");
    EXPECT_EQ(VeltoPluginTools::MD5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_TRUE(RunPlatformHelper::IsDirWritable(app.SaveDir()));
    EXPECT_FALSE(RunPlatformHelper::IsDirWritable(app.SaveDir() / "absent"));
    auto& objects = AndroidJavaObjectManager::instance();
    EXPECT_EQ(objects.GetAndroidJavaClass(RunPlatformHelper::kMemoryInfoClass),
              objects.GetAndroidJavaClass(RunPlatformHelper::kMemoryInfoClass));
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(DeviceTest, WithoutANativeSideQueriesFailSoftly) {
    // Unlike the fixture's Restart(), this does not install the desktop services again.
    app.Restart();
    EXPECT_EQ(RunPlatformHelper::GetAvailMemory(), -1);
    EXPECT_EQ(MemoryStatus::GetAvailableExternalMemorySize(), MemoryStatus::ERROR);
    AndroidJavaObjectManager::instance().Init();
    EXPECT_FALSE(AndroidJavaObjectManager::instance().GetAndroidJavaClass("absent"));
    Start();
    EXPECT_EQ(app.Logged(LogLevel::Error), 3);
    EXPECT_EQ(app.Logged(LogLevel::Exception), 0);
}

}  // namespace
}  // namespace yard
