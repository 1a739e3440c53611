/*
 * Drives a hashed wheel timer by hand, moving the clock and ticking in step, and compares what
 * fired on which tick. The wheel has a fixed number of slots and a fixed pool of triggers; a delay
 * longer than one turn waits out whole rounds in its slot. The first tick starts the wheel, and
 * triggers can be added from then until it is stopped. Other tests look at the slot lists and the
 * pool directly, and at tasks that cancel, remove or return triggers while the wheel is walking a
 * slot.
 */
#include <gmock/gmock.h>

#include "core/timing/HashWheelTimer.h"
#include "engine/system/Error.h"
#include "engine/system/Time.h"
#include "support/TestApp.h"

namespace yard {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Catches the one exception type asked for; another type passes through and fails the test. A call
// that throws nothing yields "no error", which matches no expected message.
template <class Exception = Error, class Call>
std::string MessageOf(Call call) {
    try {
        call();
    } catch (const Exception& error) {
        return error.what();
    }
    return "no error";
}

/// A wheel of tenths of a second; `Run` moves the calendar on a tick at a time and notes what fired when.
struct Wheel : testing::Test {
    void Run(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            // The clock moves before the tick and the counter after it, so the first tick of a run
            // is noted as 0 and callbacks see the number of the tick they run in.
            Clock::Skip(0.1);
            wheel.Tick();
            ++now;
        }
    }

    HashWheelTimer::Callback Note(std::string what) {
        // The text is copied, but the number is read when the callback fires, not when it is made.
        return [this, what] { fired.push_back(what + std::to_string(now)); };
    }

    TestApp app;
    // Eight slots of 100 ms make a turn of 0.8 seconds, and the pool that goes with them holds 32
    // triggers.
    HashWheelTimer wheel{100ms, 8};
    int now = 0;
    std::vector<std::string> fired;
};

TEST_F(Wheel, ConstructionRefusesWheelsThatCannotWork) {
    EXPECT_EQ(MessageOf<std::invalid_argument>([] { HashWheelTimer(-5ms, 4); }),
              " TickInterval must be greater than 0: -5");
    // 2147483648 is one more than a signed 32-bit integer can hold.
    EXPECT_EQ(MessageOf<std::invalid_argument>([] { HashWheelTimer(2147483648ms, 4); }),
              " TickInterval must be greater than 0: must be less than or equal to 2147483647 ms.");
    EXPECT_THROW(HashWheelTimer(1ms, 0), std::invalid_argument);
    EXPECT_EQ(MessageOf<std::out_of_range>([] { HashWheelTimer(1ms, (1 << 30) + 1); }),
              "TicksPerWheel may not be greater than 2^30: 1073741825");
    // A whole turn in nanoseconds has to fit into 64 bits. With 2^20 slots that leaves less than
    // 8796093022207 ns for a tick, about 8796 seconds, and the interval given is far longer.
    EXPECT_EQ(MessageOf<std::invalid_argument>([] { HashWheelTimer(2147483647ms, 1 << 20); }),
              "tickInterval: 2147483647 (expected: 0 < tickInterval in nanos < 8796093022207");
    // Lengths are rounded up to a power of two, 3 to 4 and 9 to 16, and anything below 1 becomes
    // 1.
    for (const auto& [asked, length] : std::vector<std::pair<int, int>>{{-3, 1}, {1, 1}, {3, 4}, {8, 8}, {9, 16}}) {
        EXPECT_EQ(HashWheelTimer::NormalizeTicksPerWheel(asked), length) << asked;
    }
    HashWheelTimer single(1s, 3);
    EXPECT_EQ(HashWheelTimer::CreateWheel(single, 5).size(), 8u);
}

TEST_F(Wheel, TriggersNeedARunningWheelATaskAndALaterTime) {
    EXPECT_EQ(wheel.WheelTimer(), HashWheelTimer::WorkerStateInit);
    EXPECT_EQ(MessageOf([&] { wheel.AddNormalTimeTrigger(Note("a"), 1s); }),
              "The WheelTime not start,please start first.");
    wheel.Tick();
    EXPECT_EQ(wheel.WheelTimer(), HashWheelTimer::WorkerStateStarted);
    // The clock has not moved since the first tick, which is the moment the wheel takes as its
    // start.
    EXPECT_EQ(wheel.StartTime(), Clock::UtcTicks());
    EXPECT_EQ(MessageOf([&] { wheel.AddNormalTimeTrigger(nullptr, 1s); }), "task is null");
    // A start delay of minus one second would put the first run in the past.
    EXPECT_EQ(MessageOf([&] { wheel.AddRepeatTimeTrigger(Note("a"), nullptr, 1s, 2, -1s); }),
              "触发时间必须比当前时间晚.");
    // A refused trigger keeps no place in the pool: all 32 can still be added, and then no more.
    for (int trigger = 0; trigger < 32; ++trigger) ASSERT_TRUE(wheel.AddNormalTimeTrigger(Note("a"), 1s));
    // An exhausted pool answers with an empty Ref here, not with an exception, so callers have to
    // look at the result.
    EXPECT_FALSE(wheel.AddNormalTimeTrigger(Note("a"), 1s));
    wheel.Stop();
    EXPECT_EQ(MessageOf([&] { wheel.AddNormalTimeTrigger(Note("a"), 1s); }),
              "The WheelTime was Shutdown,please check again.");
    // The 32 triggers would be due within these two seconds; once stopped, the wheel fires none of
    // them.
    Run(20);
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(Wheel, OneShotsFireOnTheirTickAcrossTurnsAndGoBackToThePool) {
    wheel.Tick();
    Run(2);
    const Ref<Timeout> late = wheel.AddNormalTimeTrigger(Note("late"), 2550ms);
    // Deadlines count from the start of the wheel: two ticks of 100 ms have passed, and 200 + 2550
    // = 2750.
    EXPECT_EQ(late->Deadline(), 2750ms);
    // 2550 ms are 25 whole ticks, which is three turns of 8 and one tick more.
    EXPECT_EQ(late->RemainingRounds(), 3);
    EXPECT_EQ(late->State(), Timeout::StInit);
    EXPECT_FALSE(late->IsRepeat());
    wheel.AddNormalTimeTrigger(Note("soon"), 10ms);
    wheel.AddNormalTimeTrigger(Note("never"), 300ms)->Cancel();
    // Added by a task: a whole turn from the tick in hand lands in the slot being walked, and waits the turn.
    wheel.AddNormalTimeTrigger([this] { wheel.AddNormalTimeTrigger(Note("turn"), 800ms); }, 100ms);
    Run(40);
    // The delay of 10 ms is shorter than a tick, yet it does not fire on the very next one, which
    // would be noted as 2. The late one comes at 2 + 25 = 27.
    EXPECT_THAT(fired, ElementsAre("soon3", "turn11", "late27"));
    // A fired trigger goes back to the pool, and Refs to it turn empty, so a holder cannot touch a
    // trigger that now serves somebody else.
    EXPECT_FALSE(late);
    // Adding 32 again shows that the fired triggers and the cancelled one all gave up their
    // places.
    for (int trigger = 0; trigger < 32; ++trigger) ASSERT_TRUE(wheel.AddNormalTimeTrigger(Note("a"), 1s));
}

TEST_F(Wheel, RepeatsRunTheirCountThenTheFinalTaskAtMostOnceATick) {
    wheel.Tick();
    // Starts after 200 ms and would be due many times within each tick, but runs once in each: on
    // 2, 3 and 4. The final task follows in the same tick as the last run.
    wheel.AddRepeatTimeTrigger(Note("fast"), Note("end"), 1ms, 3, 200ms);
    // A count of 0 repeats without end, and the final task may be null. The first run comes after
    // 500 ms and the others a second apart: 5, 15, 25.
    const Ref<Timeout> slow = wheel.AddRepeatTimeTrigger(Note("slow"), nullptr, 1s, 0, 500ms);
    Run(30);
    EXPECT_THAT(fired, ElementsAre("fast2", "fast3", "fast4", "end4", "slow5", "slow15", "slow25"));
    ASSERT_TRUE(slow);
    EXPECT_TRUE(slow->IsRepeat());
    EXPECT_EQ(slow->Interval(), 1s);
    // The run noted as 25 happened in the 26th tick of the run, so 2.6 seconds after the start.
    EXPECT_EQ(slow->LastTriggleTime(), wheel.StartTime() + 26 * Clock::kTicksPerSecond / 10);
    slow->Cancel();
    Run(30);
    EXPECT_EQ(fired.size(), 7u);
    EXPECT_FALSE(slow);
}

TEST_F(Wheel, ARepeatCancelledByItsOwnTaskStops) {
    wheel.Tick();
    Ref<Timeout> self;
    // The task captures the Ref by reference, because the Ref is assigned only after the callback
    // has been built.
    self = wheel.AddRepeatTimeTrigger(
        [&] {
            fired.push_back("run");
            if (fired.size() == 2) self->Cancel();
        },
        Note("end"), 100ms, 5, 100ms);
    Run(20);
    // Cancelling during the second of five runs ends the series at once, and the final task is
    // skipped as well.
    EXPECT_THAT(fired, ElementsAre("run", "run"));
    EXPECT_FALSE(self);
}

TEST_F(Wheel, TheWheelLendsOnlyWhatItHasAndTakesBackOnlyItsOwn) {
    // A single slot comes with four triggers, so the loop below takes every one.
    HashWheelTimer small(1s, 1);
    std::vector<Timeout*> taken;
    for (int index = 0; index < 4; ++index) taken.push_back(&small.GetTimeOut());
    EXPECT_EQ(MessageOf([&] { small.GetTimeOut(); }), "Timeout not enough please check design");
    EXPECT_EQ(MessageOf([&] { small.PutBack(wheel.GetTimeOut()); }), "SomeOne Timeout not belong this wheel.");
    small.PutBack(*taken[0]);
    // Returning a trigger twice must count once, or the pool would lend the same one to two
    // callers. After one is lent again the pool is empty, as the throw shows.
    small.PutBack(*taken[0]);
    EXPECT_EQ(&small.GetTimeOut(), taken[0]);
    EXPECT_THROW(small.GetTimeOut(), Error);

    Timeout& timeout = *taken[1];
    timeout.SetRepeat([] {}, [] {}, 5s, 3);
    timeout.Cancel();
    // A reset wipes the task, the repeat settings, the deadline and the cancelled state, so the
    // next borrower inherits nothing.
    timeout.Reset();
    EXPECT_FALSE(timeout.Task());
    EXPECT_FALSE(timeout.IsRepeat());
    EXPECT_EQ(timeout.Deadline(), 0ms);
    EXPECT_EQ(timeout.State(), Timeout::StInit);
    EXPECT_EQ(timeout.LastTriggleTime(), 0);

    Ref<Timeout> orphan;
    {
        // The wheel owns its triggers: when it goes out of scope, a Ref to one that was still
        // waiting turns empty.
        HashWheelTimer gone(1s, 1);
        gone.Tick();
        orphan = gone.AddNormalTimeTrigger([] {}, 1s);
        EXPECT_TRUE(orphan);
    }
    EXPECT_FALSE(orphan);
}

TEST_F(Wheel, ASlotIsADoublyLinkedList) {
    HashedWheelSlot slot(wheel);
    std::vector<Timeout*> timeouts;
    for (int index = 0; index < 4; ++index) {
        timeouts.push_back(&wheel.GetTimeOut());
        slot.AddTimeout(*timeouts.back());
    }
    EXPECT_EQ(timeouts[2]->Slot(), &slot);
    // Remove returns the follower, which lets a walk go on from there. The list is now 0, 2, 3.
    EXPECT_EQ(slot.Remove(*timeouts[1]), timeouts[2]);
    EXPECT_EQ(timeouts[1]->Slot(), nullptr);
    EXPECT_EQ(timeouts[2]->Prev(), timeouts[0]);
    // Polling takes the head off and leaves 2 and 3.
    EXPECT_EQ(slot.PollTimeout(), timeouts[0]);
    EXPECT_EQ(slot.Head(), timeouts[2]);
    EXPECT_EQ(slot.Tail(), timeouts[3]);
    HashedWheelSlot other(wheel);
    other.AddTimeout(*timeouts[0]);
    // A trigger is in one slot at a time, so adding it here takes it out of the other slot, whose
    // list is then empty.
    slot.AddTimeout(*timeouts[0]);
    EXPECT_EQ(other.Head(), nullptr);
    // It was the last in the list, so there is no follower to return.
    EXPECT_EQ(slot.Remove(*timeouts[0]), nullptr);
    timeouts[3]->Cancel();
    timeouts[1]->Remove();  // no longer in a slot: nothing happens
    std::unordered_set<Timeout*> waiting;
    // Empties the slot and collects what was still waiting; the cancelled trigger 3 is dropped and
    // not reported.
    slot.ClearTimeouts(waiting);
    EXPECT_THAT(waiting, UnorderedElementsAre(timeouts[2]));
    EXPECT_EQ(slot.Head(), nullptr);
    EXPECT_EQ(slot.Tail(), nullptr);
    EXPECT_EQ(slot.PollTimeout(), nullptr);
}

TEST_F(Wheel, ATaskMayRemoveTheNextTriggerOfItsSlot) {
    wheel.Tick();
    Ref<Timeout> second;
    wheel.AddNormalTimeTrigger(
        [&] {
            fired.push_back("first");
            // The slot is being walked while this runs. A follower remembered from before the call
            // would now be a trigger back in the pool; the walk has to go on to the third, which
            // still fires in the same tick.
            second->Remove();
            wheel.PutBack(*second);
        },
        100ms);
    second = wheel.AddNormalTimeTrigger(Note("second"), 100ms);
    wheel.AddNormalTimeTrigger(Note("third"), 100ms);
    Run(3);
    EXPECT_THAT(fired, ElementsAre("first", "third1"));
}

TEST_F(Wheel, ATaskMayGiveItsOwnTriggerBack) {
    wheel.Tick();
    Ref<Timeout> self;
    const std::string note = "a note too long to be kept inside the callback itself";
    self = wheel.AddNormalTimeTrigger(
        [this, &self, note] {
            // The trigger holds the callback that is running. The note is read from the capture
            // after the trigger is given back, so the callback has to stay alive until it returns.
            wheel.PutBack(*self);
            fired.push_back(note);
        },
        100ms);
    Run(3);
    EXPECT_THAT(fired, ElementsAre(note));
    for (int trigger = 0; trigger < 32; ++trigger) ASSERT_TRUE(wheel.AddNormalTimeTrigger(Note("a"), 1s));
    // Exactly 32 fit again: the wheel did not return the trigger a second time after its task had
    // done so.
    EXPECT_FALSE(wheel.AddNormalTimeTrigger(Note("a"), 1s));
}

}  // namespace
}  // namespace yard
