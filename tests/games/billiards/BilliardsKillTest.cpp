// The billiards record after a kill: the next start shows what the table last showed at rest.
#include <gmock/gmock.h>

#include <functional>

#include "core/helpers/Saturate.h"
#include "engine/ui/Text.h"
#include "gamedata/GameDataMgr.h"
#include "games/billiards/BilliardConfig.h"
#include "games/billiards/BilliardsBall.h"
#include "games/billiards/BilliardsCaster.h"
#include "games/billiards/BilliardsMgr.h"
#include "games/billiards/ui/BilliardsBallUI.h"
#include "shell/windows/WindowMgr.h"
#include "support/BilliardsGame.h"

namespace yard {
namespace {

/// Straight along the near rail, where no ball lies.
constexpr float kAside = 0;
constexpr float kUpTheTable = 90;
/// Up the table and off its rails, to keep the balls rolling a while.
constexpr float kUpTheRightSide = 110;

// The third number of a BallPosData is the height, so z goes in fourth place.
BallPosData At(int id, float x, float z) {
    return {id, x, 0, z};
}

/// A 3 straight ahead of the launcher, and a 2 out of the way.
const std::vector<BallPosData> kTable = {At(3, 0, 1), At(2, 3.5f, 4)};

// What a player could compare before the kill and after the next start: the texts as the screen
// has them, the counts behind its buttons, and the ids on the table. Places are left out, so balls
// that roll on do not spoil a comparison. ShownNow fills the fields by position, so a new field
// has to go into both in the same order.
struct Shown {
    std::string score;
    std::string bestScore;
    std::string shots;
    std::string level;
    int stage = 0;
    int bombs = 0;
    int wildBalls = 0;
    int coins = 0;
    std::vector<int> balls;
    /// 0 while none waits, when the next start may draw any.
    int launcher = 0;

    bool operator==(const Shown&) const = default;
    // GoogleTest finds this by the argument's type and prints both sides of a failed comparison
    // with it. The comparison takes in new members by itself, but this text does not.
    friend void PrintTo(const Shown& shown, std::ostream* out) {
        *out << "score " << shown.score << ", best " << shown.bestScore << ", shots " << shown.shots << ", level "
             << shown.level << ", stage " << shown.stage << ", bombs " << shown.bombs << ", wild balls "
             << shown.wildBalls << ", coins " << shown.coins << ", balls " << testing::PrintToString(shown.balls)
             << ", launcher " << shown.launcher;
    }
};

// Needs the billiards screen open and a table in place, since neither lookup is checked here.
Shown ShownNow() {
    const auto& screen =
        dynamic_cast<const BilliardsBallUI&>(*WindowMgr::instance().Find(WindowAssetName::BilliardsBallUI));
    const BilliardsCaster& caster = BilliardsCaster::Prepare();
    return {screen.m_txtScore->GetText(),
            screen.m_txtBestScore->GetText(),
            screen.shootCountTx->GetText(),
            screen.m_txtCurLevel->GetText(),
            caster.curBarrier,
            caster.BombCount(),
            caster.AllRoundCount(),
            GameDataMgr::instance().gameData().coin(),
            TableIds(),
            Billiards()->curBall ? Billiards()->curBall->ballId : 0};
}

// An empty table counts as still.
bool IsTableStill() {
    return std::ranges::all_of(TableBalls(),
                               [](const BilliardsBall* ball) { return glm::length(ball->rd->Velocity()) < 0.05f; });
}

// The state alone is not enough: the next shot can be ready while earlier balls still roll, as one
// of the kills below relies on. Billiards() is tested first because there may be no table.
bool IsWaitingAtRest() {
    return Billiards() && Billiards()->billiardsState == BilliardsState::WaitShoot && IsTableStill();
}

// A fatal assertion leaves this function and not its caller, so a caller that must stop as well
// wraps the call in ASSERT_NO_FATAL_FAILURE.
void ShootAside(BilliardsGame& game) {
    ASSERT_TRUE(game.WaitForShot());
    game.AimAt(kAside);
    game.Shoot();
}

void ShootAsideAndSettle(BilliardsGame& game) {
    ASSERT_NO_FATAL_FAILURE(ShootAside(game));
    ASSERT_TRUE(game.WaitUntil(IsWaitingAtRest, 20));
    game.Frames(2);
}

// Kept apart from the shot so that a test can note what is shown with the wild ball already on the
// launcher.
void TakeWildBall(BilliardsGame& game) {
    ASSERT_TRUE(game.WaitForShot());
    game.Tap("WildBall");
    game.Frames(2);
}

/// At the ball ahead, which a wild ball takes one number up.
void ShootAhead(BilliardsGame& game) {
    game.AimAt(kUpTheTable);
    game.Shoot();
}

void ShootWildAhead(BilliardsGame& game) {
    ASSERT_NO_FATAL_FAILURE(TakeWildBall(game));
    ShootAhead(game);
}

/// The last shot, which makes nothing, up to the revive offer.
void ShootTheLastAside(BilliardsGame& game) {
    ASSERT_NO_FATAL_FAILURE(ShootAside(game));
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen(WindowAssetName::BilliardsClearUI); }, 6));
}

// One row of the table below. The moment names the row in failure messages, and play leaves the
// game exactly where it is to be cut off. What play returns is not always the state at that point:
// for a shot still under way it is the state before the shot.
struct Kill {
    const char* moment;
    BilliardsSetup setup;
    /// Plays up to the kill, and answers what the next start must show.
    std::function<Shown(BilliardsGame&)> play;
    /// A normal quit in place of the kill.
    bool quits = false;
};

// The wild ball turns the 3 into a 4, and that merge brings the level. The result is read as the
// window opens, so its coins do not include the reward yet. ASSERT_ macros need a void function,
// so a failure here is noted and play goes on.
Shown AfterALevelUp(BilliardsGame& game) {
    ShootAsideAndSettle(game);
    ShootWildAhead(game);
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsOpen(WindowAssetName::BilliardsGameLevelUpUI); }, 6));
    return ShownNow();
}

// Stage 2 and 8 shots differ from the stage 1 and 20 shots of a new run, so a lost record cannot
// pass for a kept one.
const BilliardsSetup kRun{.balls = kTable, .stage = 2, .shots = 8, .wildBalls = 1, .score = 40, .bestScore = 90};
/// One merge short of the second level, the first needing 8.
BilliardsSetup BeforeALevel() {
    BilliardsSetup setup = kRun;
    setup.exp = 8;
    return setup;
}
BilliardsSetup WithABomb() {
    BilliardsSetup setup = kRun;
    setup.bombs = 1;
    return setup;
}
/// A 4 ahead, one short of the first stage's target.
const BilliardsSetup kBeforeAStage{.balls = {At(4, 0, 1), At(2, 3.5f, 4)}, .shots = 8, .wildBalls = 1};
const BilliardsSetup kLastShot{.balls = kTable, .shots = 1, .score = 40, .bestScore = 30};

TEST(BilliardsKill, TheNextStartShowsWhatTheTableLastShowedAtRest) {
    const Kill kills[] = {
        {"balls rolling after a shot", kRun,
         [](BilliardsGame& game) {
             ShootAsideAndSettle(game);
             // Read before the second shot. The kill comes 0.3 s into that shot, and the next
             // start must show its ball and its count as if it had not been taken.
             const Shown atRest = ShownNow();
             ShootAside(game);
             game.Wait(0.3f);
             return atRest;
         }},
        {"a second shot before the table came to rest", kRun,
         [](BilliardsGame& game) {
             EXPECT_TRUE(game.WaitForShot());
             game.AimAt(kUpTheRightSide);
             game.Shoot();
             EXPECT_TRUE(game.WaitForShot());
             // Makes sure the case is the one meant: with the table already still, it would repeat
             // the row above.
             EXPECT_FALSE(IsTableStill());
             // The table has not come to rest since the first shot, so the moment of the second
             // shot is what must come back.
             const Shown whenShot = ShownNow();
             ShootAside(game);
             game.Wait(0.3f);
             return whenShot;
         }},
        {"a merge", kRun,
         [](BilliardsGame& game) {
             ShootAsideAndSettle(game);
             TakeWildBall(game);
             const Shown atRest = ShownNow();
             ShootAhead(game);
             // The setup starts at a score of 40, so anything above it means the merge has
             // counted. The kill follows before the table rests, and the merge must be undone with
             // the shot.
             EXPECT_TRUE(game.WaitUntil([&] { return BilliardsCaster::Prepare().curScore > 40; }, 3));
             return atRest;
         }},
        {"the level-up window", BeforeALevel(),
         [](BilliardsGame& game) {
             // Unlike a plain merge, one that brings a level is kept: the balls and score expected
             // are those after it, though the table has not come to rest.
             Shown levelUp = AfterALevelUp(game);
             game.Wait(1);
             // The next start pays what the window showed.
             levelUp.coins += Saturate::ToInt(BilliardsCaster::Prepare().GetLevelUpCoin());
             return levelUp;
         }},
        {"the level-up paid", BeforeALevel(),
         [](BilliardsGame& game) {
             Shown paid = AfterALevelUp(game);
             EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("ClaimVideo"); }, 6));
             game.Wait(1);  // the entrance
             game.Tap("ClaimVideo");
             game.WatchAd();
             // The coins noted as the window opened are the mark to pass. The new sum then becomes
             // the expected one, so a reward lost or paid a second time at the next start shows up
             // as a difference.
             EXPECT_TRUE(game.WaitUntil([&] { return GameDataMgr::instance().gameData().coin() > paid.coins; }, 3));
             paid.coins = GameDataMgr::instance().gameData().coin();
             return paid;
         }},
        {"a bomb waiting on the launcher, after the game lost focus", WithABomb(),
         [](BilliardsGame& game) {
             EXPECT_TRUE(game.WaitForShot());
             game.Tap("BombBall");
             const Shown chosen = ShownNow();
             // A launcher other than 0 is compared after the restart, so the bomb itself must be
             // waiting there again.
             EXPECT_EQ(chosen.launcher, BilliardConfig::bombBallId);
             game.App().SetFocus(false);
             game.Frames();
             return chosen;
         }},
        {"bombs paid by a video", kRun,
         [](BilliardsGame& game) {
             EXPECT_TRUE(game.WaitForShot());
             // The setup gives no bombs, so the tap leads to a video instead. One bomb goes
             // straight to the launcher and the rest are counted, and both must outlast a kill
             // with no loss of focus before it.
             game.Tap("BombBall");
             game.WatchAd();
             const Shown paid = ShownNow();
             EXPECT_GT(paid.bombs, 0);
             EXPECT_EQ(paid.launcher, BilliardConfig::bombBallId);
             return paid;
         }},
        {"the stage-clear show", kBeforeAStage,
         [](BilliardsGame& game) {
             ShootWildAhead(game);
             EXPECT_TRUE(game.WaitUntil([] { return Billiards()->billiardsState == BilliardsState::Up; }, 3));
             // The stage has already moved on to 2 while the show still runs, so the next start is
             // expected in stage 2.
             Shown won = ShownNow();
             // The winning ball is on its way into the target.
             won.balls = {2};
             game.Wait(2);
             return won;
         }},
        {"the next stage at rest", kBeforeAStage,
         [](BilliardsGame& game) {
             ShootWildAhead(game);
             EXPECT_TRUE(game.WaitUntil([] { return BilliardsCaster::Prepare().curBarrier == 2; }, 3));
             // The stage number changes at the start of the show, so it takes this second wait to
             // reach the new stage's table at rest.
             EXPECT_TRUE(game.WaitUntil(IsWaitingAtRest, 15));
             game.Frames(2);
             return ShownNow();
         }},
        // At the revive offer and during its video, the last shot, which made nothing, is the one lost.
        {"the revive offer", kLastShot,
         [](BilliardsGame& game) {
             const Shown beforeIt = ShownNow();
             ShootTheLastAside(game);
             return beforeIt;
         }},
        {"the revive offer, after the game lost focus", kLastShot,
         [](BilliardsGame& game) {
             const Shown beforeIt = ShownNow();
             ShootTheLastAside(game);
             // Losing and regaining focus with the offer open must not put the spent shot into the
             // record: the next start still has the one shot.
             game.App().SetFocus(false);
             game.Wait(0.5f);
             game.App().SetFocus(true);
             game.Wait(1);
             return beforeIt;
         }},
        {"a quit at the revive offer", kLastShot,
         [](BilliardsGame& game) {
             const Shown beforeIt = ShownNow();
             ShootTheLastAside(game);
             return beforeIt;
         },
         true},
        {"the revive video", kLastShot,
         [](BilliardsGame& game) {
             const Shown beforeIt = ShownNow();
             ShootTheLastAside(game);
             game.Tap("Accept");
             game.Wait(1.5f);
             // Shows that the video is really up when the kill comes. It has not paid yet, so the
             // state before the last shot is expected.
             EXPECT_TRUE(game.CanTap("AdClose"));
             return beforeIt;
         }},
        {"the revive video paid", kLastShot,
         [](BilliardsGame& game) {
             ShootTheLastAside(game);
             game.Tap("Accept");
             EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("AdClose"); }));
             game.Wait(3.2f);
             game.Tap("AdClose");
             // Killed as soon as the video has paid.
             EXPECT_TRUE(game.WaitUntil([] { return BilliardsCaster::Prepare().ShootCount() > 0; }));
             return ShownNow();
         }},
        {"the end of a run", kLastShot,
         [](BilliardsGame& game) {
             ShootAside(game);
             EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("Decline"); }, 6));
             game.Tap("Decline");
             EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("Claim"); }, 6));
             // Read with the reward not yet claimed. The next start must go on with this new run
             // and not with the one that ended.
             const Shown newRun = ShownNow();
             EXPECT_EQ(newRun.shots, "x20") << "a new run has begun behind the game-over window";
             return newRun;
         }},
    };
    for (const Kill& kill : kills) {
        SCOPED_TRACE(kill.moment);
        BilliardsGame game(kill.setup);
        // Must be taken before the restart, which replaces the table and screen it is read from.
        const Shown expected = kill.play(game);
        kill.quits ? game.Restart() : game.RestartAfterKill();
        game.WaitUntilLoaded();
        // A failure here ends the whole test, and the rows after this one are not played.
        ASSERT_TRUE(game.WaitForShot());
        Shown back = ShownNow();
        // With no ball waiting before the kill there is nothing to hold the next draw to, so the
        // new ball is dropped from the comparison.
        if (expected.launcher == 0) back.launcher = 0;
        EXPECT_EQ(back, expected);
        EXPECT_FALSE(game.IsOpen(WindowAssetName::BilliardsGameLevelUpUI)) << "a level-up is paid once";
        EXPECT_EQ(game.Errors(), "");
    }
}

/// Where each ball lies, by id.
std::vector<std::pair<int, Vec3>> Places() {
    std::vector<std::pair<int, Vec3>> places;
    for (const BilliardsBall* ball : TableBalls()) places.emplace_back(ball->ballId, ball->Object().LocalPosition());
    std::ranges::sort(places, [](const auto& a, const auto& b) { return a.first < b.first; });
    return places;
}

TEST(BilliardsKill, BallsThatRollOnAfterALevelUpComeBackWhereTheyStopped) {
    BilliardsGame game(BeforeALevel());
    AfterALevelUp(game);
    // Taken as the level-up window opens, while the balls are still moving. The window is left
    // alone from here on, so the later places must get into the record without a tap.
    const auto rolling = Places();
    ASSERT_TRUE(game.WaitUntil(IsTableStill, 20));
    game.Frames(2);
    const auto stopped = Places();
    // Equal counts mean that no merge changed the table on the way, and together with the count
    // after the restart they keep the loop's indices in range.
    ASSERT_EQ(rolling.size(), stopped.size());
    game.RestartAfterKill();
    game.WaitUntilLoaded();
    ASSERT_TRUE(game.WaitForShot());
    const auto back = Places();
    ASSERT_EQ(back.size(), stopped.size());
    float moved = 0;
    for (std::size_t i = 0; i < back.size(); ++i) {
        // Keeps the longest way any ball went between the level-up and its rest.
        moved = std::max(moved, glm::distance(rolling[i].second, stopped[i].second));
        EXPECT_EQ(back[i].first, stopped[i].first);
        EXPECT_LT(glm::distance(back[i].second, stopped[i].second), 0.05f) << back[i].first;
    }
    // Without this the test could pass on balls that hardly moved. A ball that went over 0.5 and
    // comes back within 0.05 of its stop cannot have been restored from the level-up.
    EXPECT_GT(moved, 0.5f) << "the balls rolled on after the level-up";
}

}  // namespace
}  // namespace yard
