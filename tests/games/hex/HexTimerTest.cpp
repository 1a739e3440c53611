/*
 * Checks the hexagon game's timers against a clock that the test moves by hand. Each timer's
 * action appends a number to the fixture's notes, so the order and count of the notes show which
 * timers fired and when. Time passes only through the app's Wait and Frames calls.
 */
#include <gmock/gmock.h>

#include "engine/system/Time.h"
#include "games/hex/HexTimer.h"
#include "support/TestApp.h"

namespace yard {
namespace {

using testing::ElementsAre;

struct HexTimers : testing::Test {
    // The action holds the fixture's address, so it must not run once the fixture is gone.
    HexTimer::OnComplete Note(int value) {
        return [this, value] { notes.push_back(value); };
    }

    TestApp app;
    std::vector<int> notes;
};

TEST_F(HexTimers, EachFiresOnceTheSoonerFirst) {
    HexTimer::New(1, Note(1));
    HexTimer::New(0.5f, Note(2));
    app.Wait(0.6f);
    EXPECT_THAT(notes, ElementsAre(2));
    app.Wait(2);
    EXPECT_THAT(notes, ElementsAre(2, 1));
}

TEST_F(HexTimers, OneMadeWhileAnotherFiresWaitsForTheNextFrame) {
    HexTimer::New(0, [this] {
        notes.push_back(1);
        HexTimer::New(0, Note(2));
    });
    app.Frames();
    EXPECT_THAT(notes, ElementsAre(1));
    app.Frames();
    EXPECT_THAT(notes, ElementsAre(1, 2));
}

TEST_F(HexTimers, APauseKeepsWhatRemains) {
    const HexTimer::Ptr timer = HexTimer::New(2, Note(1));
    app.Wait(0.5f);
    timer->Pause();
    app.Wait(10);
    timer->Resume();
    // Only unpaused time counts: 0.5 + 1.4 = 1.9 of 2 seconds, and the next 0.2 carries it past
    // the end.
    app.Wait(1.4f);
    EXPECT_THAT(notes, testing::IsEmpty());
    app.Wait(0.2f);
    EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(HexTimers, OnlyARealClockRunsWhileTheGameStands) {
    Time::SetScale(0);
    HexTimer::New(0.5f, Note(1));
    // The last argument picks the real clock, which goes on at time scale 0.
    HexTimer::New(0.5f, Note(2), {}, false, true);
    app.Wait(1);
    EXPECT_THAT(notes, ElementsAre(2));
    Time::SetScale(1);
}

TEST_F(HexTimers, ALoopFiresAgainAndAgain) {
    const HexTimer::Ptr timer = HexTimer::New(1, Note(1), {}, true);
    app.Wait(1.2f);
    EXPECT_THAT(notes, ElementsAre(1));
    app.Wait(0.7f);
    EXPECT_THAT(notes, ElementsAre(1));
    // The second round ends at 2 seconds: 1.2 + 0.7 = 1.9 is too early, 2.1 is past it.
    app.Wait(0.2f);
    EXPECT_THAT(notes, ElementsAre(1, 1));
    timer->Cancel();
}

TEST_F(HexTimers, CancellingAllLeavesNoActionToRun) {
    HexTimer::CancelAllRegisteredTimers();
    HexTimer::New(0.1f, Note(1));
    app.Frames();
    HexTimer::New(0.1f, Note(2));
    HexTimer::CancelAllRegisteredTimers();
    app.Wait(1);
    EXPECT_THAT(notes, testing::IsEmpty());
    EXPECT_EQ(app.Errors(), "");
}

}  // namespace
}  // namespace yard
