/*
 * Drives a delayed-task list, an owned timer, an updater list and a timer wheel, and checks the
 * exact order of what they call. The fixture's notes collect the numbers that callbacks leave, so
 * one list shows what ran, how often and when. The task list, updater list and wheel move on by
 * explicit updates or ticks, the owned timer by the app's frames.
 */
#include <gmock/gmock.h>

#include "core/events/GlobalEventDispatcher.h"
#include "core/timing/DelayTaskManager.h"
#include "core/timing/HashWheelTimer.h"
#include "core/timing/SimpleTimer.h"
#include "core/timing/UpdateObjectManager.h"
#include "engine/system/Error.h"
#include "engine/system/Time.h"
#include "support/TestApp.h"

namespace yard {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Timing : testing::Test, Tracked {
    void Note(int value) { notes.push_back(value); }

    // Notes an announcement as a negative number, to tell it from the call itself: task 2 with
    // argument 5 gives -(2 * 10 + 5) = -25.
    void Announced(const ComplexParamBase* param) {
        const auto& task = param->As<int, int>();
        notes.push_back(-(task.p1 * 10 + task.p2));
    }

    void CancelItself(int) { tasks.RemoveTask(selfCancelling); }

    void CancelAndSchedule(int id) {
        tasks.RemoveTask(id);
        tasks.DoItDelayByFrame({this, &Timing::Note}, 0, 99);
    }

    TestApp app;
    DelayTaskManager tasks;
    std::vector<int> notes;
    int selfCancelling = 0;
};

// The tasks of 0 and 1 frames are both due at the first update and run in reverse order of adding.
// The task of 2 frames runs at the second update, the timed one at the third, after 0.6 s; had
// they come due together, 50 would stand before 2.
TEST_F(Timing, TasksFireWhenDueTheLaterFirst) {
    for (int frames : {0, 1, 2}) tasks.DoItDelayByFrame({this, &Timing::Note}, frames, frames);
    const int timed = tasks.DoItDelayBySecond({this, &Timing::Note}, 0.5f, 50);
    tasks.OnUpdate(0.2f);
    EXPECT_THAT(notes, ElementsAre(1, 0));
    tasks.OnUpdate(0.2f);
    EXPECT_NEAR(tasks.GetTaskSuriveSecond(timed), 0.1f, 1e-6);
    tasks.OnUpdate(0.2f);
    EXPECT_THAT(notes, ElementsAre(1, 0, 2, 50));
    EXPECT_EQ(tasks.GetTaskSuriveSecond(timed), 0);
}

TEST_F(Timing, EachTaskIsAnnouncedOnTheBusBeforeItsCall) {
    GlobalEventDispatcher::instance().addEventListener(GlobalEvents::e_DelayTaskOver, {this, &Timing::Announced});
    const int first = tasks.DoItDelayByFrame({this, &Timing::Note}, 3, 7);
    // The id must be stored before the first update, because CancelItself reads it while the task
    // is running.
    selfCancelling = tasks.DoItDelayByFrame({this, &Timing::CancelItself}, 1, 5);
    tasks.OnUpdate(0);
    EXPECT_EQ(tasks.GetTaskSuriveFrame(first), 2);
    EXPECT_EQ(tasks.GetTaskSuriveSecond(first), 0);
    tasks.OnUpdate(0);
    tasks.OnUpdate(0);
    EXPECT_THAT(notes, ElementsAre(-25, -17, 7));
    EXPECT_EQ(tasks.GetTaskSuriveFrame(first), 0);
}

TEST_F(Timing, ATaskMayCancelAndScheduleOthers) {
    tasks.DoItDelayByFrame({this, &Timing::Note}, 1, 1);
    const int doomed = tasks.DoItDelayByFrame({this, &Timing::Note}, 1, 2);
    // Added last, so it runs first: it removes the doomed task before its turn, and its own new
    // task of 0 frames waits for the next update instead of joining the running one.
    tasks.DoItDelayByFrame({this, &Timing::CancelAndSchedule}, 1, doomed);
    tasks.OnUpdate(0);
    EXPECT_THAT(notes, ElementsAre(1));
    tasks.OnUpdate(0);
    EXPECT_THAT(notes, ElementsAre(1, 99));
}

TEST_F(Timing, ATimerFiresOnceUnlessStoppedOrOrphaned) {
    SimpleTimer& timer = SimpleTimer::Instance();
    Owner leaving;
    timer.StartTiming(*this, 0, [this] { Note(0); });
    timer.StartTiming(*this, 0.2f, [this] { Note(1); });
    timer.StopTiming(timer.StartTiming(*this, 0.1f, [this] { Note(2); }));
    timer.StartTiming(leaving, 0.1f, [this] { Note(3); });
    leaving.EndAll();
    app.Frames();
    EXPECT_THAT(notes, ElementsAre(0));
    app.Wait(1);
    EXPECT_THAT(notes, ElementsAre(0, 1));
}

TEST_F(Timing, UpdatersJoinAtTheNextUpdateAndLeaveAtOnce) {
    struct Updater : IUpdater {
        void OnUpdate(float) override { ticks += 'u'; }
        void OnLateUpdate(float) override { ticks += 'l'; }
        void OnFixedUpdate(float) override {}
        std::string ticks;
    } staying, fleeting;
    UpdateObjectManager manager;
    manager.addToUpdateList(staying);
    manager.addToUpdateList(fleeting);
    manager.removeFromUpdateList(fleeting);
    manager.OnLateUpdate(0);
    manager.OnUpdate(0);
    // Leaving and joining again puts the updater back in the queue, so the late update that
    // follows passes it by.
    manager.addToUpdateList(manager.removeFromUpdateList(staying));
    manager.OnLateUpdate(0);
    manager.OnUpdate(0);
    manager.OnLateUpdate(0);
    EXPECT_EQ(staying.ticks, "uul");
    EXPECT_EQ(fleeting.ticks, "");
}

TEST_F(Timing, TheWheelCountsTurnsAndRepeatsAtMostOnceATick) {
    EXPECT_THROW(HashWheelTimer(0ms, 4), std::invalid_argument);
    HashWheelTimer wheel(1s, 3);
    EXPECT_THROW(wheel.AddNormalTimeTrigger([] {}, 1s), Error);
    wheel.Tick();
    int second = 0;
    wheel.AddNormalTimeTrigger([&] { Note(100 + second); }, 9s);
    wheel.AddNormalTimeTrigger([&] { Note(-1); }, 2s)->Cancel();
    // An interval of 1 ms is shorter than the 1 s tick, so the three repeats take the ticks 2, 3
    // and 4 before the closing callback notes 0.
    const auto repeating = wheel.AddRepeatTimeTrigger([&] { Note(second); }, [&] { Note(0); }, 1ms, 3, 1s);
    while (++second < 20) {
        Clock::Skip(1);
        wheel.Tick();
    }
    EXPECT_THAT(notes, ElementsAre(2, 3, 4, 0, 110));
    EXPECT_FALSE(repeating);
}

}  // namespace
}  // namespace yard
