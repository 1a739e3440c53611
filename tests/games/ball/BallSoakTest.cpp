// Long runs of the ball game, and how long its milestones take a sensible and a careless player.
#include <gmock/gmock.h>

#include "engine/system/Time.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "support/BallGame.h"
#include "support/bots/BallBot.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

constexpr float kMinute = 60;
/// How often the milestones are looked for.
constexpr float kLook = 5;

// Each field holds the seconds from the start of play to the first time the milestone was seen, or
// -1 while it has not been reached.
struct Milestones {
    float firstLevelUp = -1;
    float firstStage = -1;
    float runEnd = -1;

    // The test for a negative value makes the first sighting stick. A time is late by up to the
    // gap between two looks, and a game over that came and went within that gap is not seen at
    // all.
    void Look(float now) {
        const BallGameData& data = BallSave();
        if (firstLevelUp < 0 && data.level() > 1) firstLevelUp = now;
        if (firstStage < 0 && data.bestUnlockBallCfgId() > 1) firstStage = now;
        if (runEnd < 0 && BallGameMgr::instance().isGameOver()) runEnd = now;
    }
};

constexpr int kSeeds = 5;

/// On a fresh save.
BallSetup NewPlayer(int seed) {
    return {.absent = {"ballList", "nextBallId"}, .seed = std::uint64_t(seed)};
}

void PlayTheBot(int seed) {
    BallGame game(NewPlayer(seed));
    Milestones seen;
    const float start = Time::Now();
    // The clock is read again after every stretch, so play ends at the first look at or past 1800
    // s.
    for (float played = 0; played < 30 * kMinute; played = Time::Now() - start) {
        RunBot(game, kLook);
        seen.Look(Time::Now() - start);
    }
    const BallGameData& data = BallSave();
    fmt::print(
        "seed {}: first level-up after {:.0f} s, first stage after {:.0f} s; after 30 min level {}, stage {}, "
        "best stage {}, score {}, best score {}\n",
        seed, seen.firstLevelUp, seen.firstStage, data.level(), data.lockBallCfgId(), data.bestUnlockBallCfgId(),
        data.score(), data.bestScore());
    EXPECT_EQ(game.Errors(), "") << "seed " << seed;
    EXPECT_GE(data.bestUnlockBallCfgId(), 3) << "seed " << seed;
}

// GoogleTest skips names that begin with DISABLED_ unless it is told to run disabled tests too.
TEST(DISABLED_BallSoak, TheBotPlaysHalfAnHourOnFiveSeedsWithoutAnError) {
    for (int seed = 1; seed <= kSeeds; ++seed) PlayTheBot(seed);
}

/// Lets each ball go at once, anywhere, takes every reward as it stands and turns every offer down.
void PlayCarelessly(BallGame& game) {
    // One call makes one move at most and then returns, so the caller looks at the milestones
    // between any two moves.
    if (game.CanTap("AdClose")) return game.WatchAd();
    for (const char* button : {"Claim", "Decline", "GiftClose", "OfferClose", "MenuClose"}) {
        if (game.CanTap(button)) return game.Tap(button);
    }
    // Without a ball in half a second nothing is dropped, and the next call tries the windows
    // again.
    if (!game.WaitForBall(0.5f)) return;
    game.DropAt(game.dice.Float(-3, 3));
    game.Wait(0.1f);
}

void PlayCarelesslyToTheEnd(int seed) {
    BallGame game(NewPlayer(seed));
    Milestones seen;
    const float start = Time::Now();
    // If the run outlasts the 30 minutes, runEnd is still -1 and the lower bound below fails.
    for (float played = 0; seen.runEnd < 0 && played < 30 * kMinute; played = Time::Now() - start) {
        PlayCarelessly(game);
        seen.Look(Time::Now() - start);
    }
    fmt::print("seed {}: a careless run ends after {:.1f} min at stage {}, level {}; first level-up after {:.0f} s\n",
               seed, seen.runEnd / kMinute, BallSave().lockBallCfgId(), BallSave().level(), seen.firstLevelUp);
    EXPECT_GT(seen.runEnd, 2 * kMinute) << "seed " << seed;
    EXPECT_LT(seen.runEnd, 15 * kMinute) << "seed " << seed;
    // A level-up that never came leaves -1, which the upper bound alone would let through.
    EXPECT_GT(seen.firstLevelUp, 0) << "seed " << seed;
    EXPECT_LT(seen.firstLevelUp, kMinute) << "seed " << seed;
    EXPECT_EQ(game.Errors(), "") << "seed " << seed;
}

TEST(DISABLED_BallSoak, CarelessPlayEndsARunWithinSomeTenMinutes) {
    for (int seed = 1; seed <= kSeeds; ++seed) PlayCarelesslyToTheEnd(seed);
}

}  // namespace
}  // namespace yard
