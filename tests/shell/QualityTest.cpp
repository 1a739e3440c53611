/*
 * Rates made-up devices and starts games on stored tiers. The rating case writes its hardware
 * facts into the shared Device facts, which DeviceInfo picks up in Init, so they must be set
 * first. The other case follows a stored tier through the first frames.
 */
#include <gmock/gmock.h>

#include "engine/system/Device.h"
#include "engine/system/Prefs.h"
#include "engine/system/Time.h"
#include "shell/app/CustomQualitySetting.h"
#include "shell/app/IOSDefine.h"
#include "support/Game.h"

namespace yard {
namespace {

using enum QualityLv;

TEST(QualityTest, PhonesAreRatedByTheirWeakestPartThatCounts) {
    // A memory of 1124 gives low despite a processor at 3000, and PowerVR holds 3000/4096/2048 at
    // medium, while 1521/1601/1024 reaches high.
    const struct {
        int mhz, memory, graphicsMemory;
        const char* graphics;
        QualityLv tier;
    } cases[] = {
        {1500, 2048, 2048, "", medium},        {1400, 4096, 600, "", low},
        {3000, 1124, 2048, "", low},           {1521, 1601, 1024, "", high},
        {3000, 4096, 2048, "PowerVR", medium}, {1400, 900, 100, "PowerVR", low},
    };
    const TestApp app;
    DeviceFacts& facts = Device::Facts();
    facts.platform = DevicePlatform::Android;
    facts.processorType = "ARM";
    for (const auto& each : cases) {
        std::tie(facts.processorMhz, facts.memoryMb, facts.graphicsMemoryMb, facts.graphicsName) =
            std::tie(each.mhz, each.memory, each.graphicsMemory, each.graphics);
        CustomQualitySetting::DeviceInfo device;
        device.Init();
        EXPECT_EQ(device.Quality(), each.tier) << each.mhz << " " << each.memory;
    }
    EXPECT_EQ(IOSDefine::GetDeviceLevel("iPad4,9"), medium);
    EXPECT_EQ(IOSDefine::GetOffsetY("iPhone10,6") - IOSDefine::GetOffsetY("iPhone10,5"), 50);
}

TEST(QualityTest, AStoredTierWinsUnlessItIsNoTier) {
    for (const auto& [stored, kept, frameRate] : {std::tuple(1, 1, 30), {2, 2, 60}, {9, 3, 60}, {-4, 3, 60}}) {
        Game game;
        // Stored before the first frames run, which settle the tier: 9 and -4 both become 3.
        Prefs::SetInt("QualityLv", stored);
        game.Frames();
        EXPECT_EQ(Prefs::GetInt("QualityLv"), kept);
        EXPECT_EQ(Time::TargetFrameRate(), frameRate);
    }
}

}  // namespace
}  // namespace yard
