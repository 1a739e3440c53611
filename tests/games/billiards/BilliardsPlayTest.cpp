/*
 * Plays billiards on a real table and checks merges, stages, the end of a run, aiming, saving,
 * leaving and the reported events. Each test starts a BilliardsGame from a setup of balls and
 * counts, then lets time pass with waits or frames, since balls meet and windows open as the game
 * runs. Results are read from shared live objects: the table behind Billiards(), the counts in
 * BilliardsCaster, the screen and the traced events. These are replaced or emptied by a restart or
 * an exit, so values needed afterwards are copied first.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics3D.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointer.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "games/billiards/BilliardConfig.h"
#include "games/billiards/BilliardsBall.h"
#include "games/billiards/BilliardsCaster.h"
#include "games/billiards/BilliardsMgr.h"
#include "games/billiards/BilliardsUtils.h"
#include "games/billiards/ui/BilliardsBallUI.h"
#include "shell/app/GameMgr.h"
#include "shell/windows/WindowMgr.h"
#include "support/BilliardsGame.h"
#include "support/LoggedEvents.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr float kFelt = 0;

BallPosData At(int id, float x, float z) {
    return {id, x, kFelt, z};
}

// Call this while the billiards screen is open, as the result of the lookup is not checked.
BilliardsBallUI& Screen() {
    return *dynamic_cast<BilliardsBallUI*>(WindowMgr::instance().Find(WindowAssetName::BilliardsBallUI));
}

TEST(BilliardsMerge, OfThreeEqualBallsTouchingOnePairMergesAndTheThirdStays) {
    // The balls lie 1 apart, so the middle one touches both others at once and could be claimed by
    // two merges.
    BilliardsGame game({.balls = {At(2, -1, 2), At(2, 0, 2), At(2, 1, 2)}});
    game.Wait(0.5f);
    EXPECT_THAT(TableIds(), ElementsAre(2, 3));
    // The third is whole: it would otherwise vanish at its next touch without a merge.
    for (const BilliardsBall* ball : TableBalls()) EXPECT_FALSE(ball->isTriggered);
    // The score of a single merge of two 2s. A second merge would have added to it.
    EXPECT_EQ(BilliardsCaster::Prepare().curScore, 2);
    EXPECT_EQ(game.Errors(), "");
}

TEST(BilliardsMerge, AWildBallBetweenTwoBallsJoinsOneOfThem) {
    // 10001 is the wild ball, which raises the ball it joins by one. Joining the 1 leaves 2 and 3,
    // joining the 3 leaves 1 and 4. Which touch comes first is not settled, so either result will
    // do.
    BilliardsGame game({.balls = {At(1, -1, 2), At(10001, 0, 2), At(3, 1, 2)}});
    game.Wait(0.5f);
    const std::vector<int> ids = TableIds();
    EXPECT_TRUE(ids == std::vector<int>({1, 4}) || ids == std::vector<int>({2, 3})) << testing::PrintToString(ids);
    EXPECT_EQ(game.Errors(), "");
}

TEST(BilliardsMerge, TwoWildBallsTouchingStayAsTheyAre) {
    // Neither ball has a number for the other to raise, so the touch must leave both.
    BilliardsGame game({.balls = {At(10001, -0.5f, 2), At(10001, 0.5f, 2)}});
    game.Wait(0.5f);
    EXPECT_THAT(TableIds(), ElementsAre(10001, 10001));
}

TEST(BilliardsMerge, ABombPushesTheBallsNearItAndVanishes) {
    BilliardsGame game({.balls = {At(1, 0, 0), At(3, 1.8f, 0.8f), At(2, -4, 5)}, .bombs = 1});
    ASSERT_TRUE(game.WaitForShot());
    // TableBalls keeps the order of the setup, so index 1 is the 3 beside the point of impact and
    // index 2 is the 2 far away. TableIds lists the same balls by number.
    const Vec3 near = TableBalls()[1]->Object().Position();
    const Vec3 far = TableBalls()[2]->Object().Position();
    game.Tap("BombBall");
    EXPECT_EQ(Billiards()->curBall->ballId, 10002);
    // The bomb is spent when it is taken to the launcher, not when it is shot.
    EXPECT_EQ(BilliardsCaster::Prepare().BombCount(), 0);
    game.Shoot();
    game.Wait(1);
    EXPECT_THAT(TableIds(), ElementsAre(1, 2, 3));
    EXPECT_GT(glm::distance(TableBalls()[1]->Object().Position(), near), 1);
    EXPECT_LT(glm::distance(TableBalls()[2]->Object().Position(), far), 0.05f);
    EXPECT_EQ(game.Errors(), "");
}

TEST(BilliardsStage, MakingTheTargetClearsTheStageAndTheNextBegins) {
    // The two 4s touch and make a 5, the target of the first stage, without a shot. The 2 lies out
    // of the way to show what is carried over.
    BilliardsGame game({.balls = {At(4, -0.6f, 1), At(4, 0.6f, 1), At(2, 3, -2)}});
    game.Wait(0.3f);
    EXPECT_EQ(Billiards()->billiardsState, BilliardsState::Up);
    EXPECT_FALSE(Billiards()->curBall) << "the waiting ball is taken back";
    // The stage counts as won when the target is made, while the show is still running.
    EXPECT_EQ(BilliardsCaster::Prepare().curBarrier, 2);
    ASSERT_TRUE(game.WaitForShot(12));
    EXPECT_EQ(Billiards()->targetBallId, BilliardsCaster::Prepare().CurStageRow()->unlock_ball_id);
    // The 5 that won has left the table and the 2 has stayed.
    EXPECT_THAT(TableIds(), ElementsAre(2));
    // During play the world's gravity is ten times curGravity, and it must be so again once the
    // show is over.
    EXPECT_EQ(Physics3D::Gravity(), Billiards()->curGravity * 10.0f);
    EXPECT_EQ(Screen().topObj->LocalPosition().y, 0);
    EXPECT_EQ(game.Errors(), "");
}

TEST(BilliardsStage, TwoTargetBallsMadeInOneRiseWinOneStageThoughTheNextSharesTheirNumber) {
    constexpr int kSharedTarget = 6;
    constexpr int kPair = kSharedTarget - 1;
    // Both pairs of 5s merge within the first 0.3 s, so the second 6 appears while the first is
    // already rising.
    BilliardsGame game(
        {.balls = {At(kPair, -0.6f, 1), At(kPair, 0.6f, 1), At(kPair, -0.6f, -2), At(kPair, 0.6f, -2)}, .stage = 2});
    // The case depends on the tables giving stages 2 and 3 the same target. If they change, the
    // test stops here instead of passing for nothing.
    for (const int stage : {2, 3})
        ASSERT_EQ(BilliardsConfigManager::instance().GetConfig(stage)->unlock_ball_id, kSharedTarget);
    game.Wait(0.3f);
    // By now the stage is 3, whose target is also 6. Taking the second 6 for a win would make this
    // 4.
    EXPECT_EQ(BilliardsCaster::Prepare().curBarrier, 3);
    ASSERT_TRUE(game.WaitForShot(12));
    EXPECT_EQ(BilliardsCaster::Prepare().curBarrier, 3);
    EXPECT_THAT(TableIds(), ElementsAre(kSharedTarget)) << "the second stays on the table";
    EXPECT_EQ(game.Errors(), "");
}

TEST(BilliardsStage, TheTargetGoesBackToThePoolAtTheSizeOfItsNumber) {
    BilliardsGame game({.balls = {At(4, -0.6f, 1), At(4, 0.6f, 1)}});
    const int target = Billiards()->targetBallId;
    ASSERT_EQ(target, 5);
    ASSERT_TRUE(game.WaitForShot(12));
    // A ball made straight from the template has not been through the pool, so its size and
    // resting height are the measure. It is destroyed at once so as not to stay in the scene.
    SceneObject& fresh = Instantiate(BilliardConfig::ballResPath + std::to_string(Billiards()->TemplateOf(target)));
    const Vec3 ownSize = fresh.LocalScale();
    const float ownRestingHeight = BilliardsUtils::CalBallPosYByScale(fresh);
    fresh.DestroyNow();
    // The flying ball and the target went to the same pool; both come out as ordinary balls now.
    for (int taken = 0; taken < 2; ++taken) {
        // Two are taken because two went back, and a single one might happen to be the unspoilt
        // one. They are set 2 apart.
        BilliardsBall& ball = *BilliardsUtils::GetBilliardsBall(target, *Billiards()->ballsTrans, {taken * 2.0f, 0, 3});
        EXPECT_EQ(ball.Object().LocalScale(), ownSize) << "ball " << taken;
        EXPECT_EQ(BilliardsUtils::CalBallPosYByScale(ball.Object()), ownRestingHeight) << "ball " << taken;
    }
    EXPECT_EQ(game.Errors(), "");
}

TEST(BilliardsStage, AnIdAboveTheTargetTakesTheLargestTemplate) {
    BilliardsGame game;
    const BilliardsConfig& stage = *BilliardsCaster::Prepare().CurStageRow();
    // Templates count from 1 at ball_min. With a ball_min of 2 and a target of 6, for example, the
    // largest would be 6 - 2 + 1 = 5.
    const int largest = stage.unlock_ball_id - stage.ball_min + 1;
    // Ids below the range take the first template, as those above it take the last.
    EXPECT_EQ(Billiards()->TemplateOf(stage.ball_min - 1), 1);
    EXPECT_EQ(Billiards()->TemplateOf(stage.unlock_ball_id), largest);
    EXPECT_EQ(Billiards()->TemplateOf(stage.unlock_ball_id + 1), largest);
    EXPECT_EQ(Billiards()->TemplateOf(stage.unlock_ball_id + 4), largest);
}

TEST(BilliardsRun, TheLastShotWaitsThenOffersARevive) {
    BilliardsGame game({.shots = 1});
    ASSERT_TRUE(game.WaitForShot());
    game.Shoot();
    game.Wait(1.5f);
    EXPECT_FALSE(game.IsOpen(WindowAssetName::BilliardsClearUI)) << "the wait is stretched once";
    // The offer is still missing after 1.5 s and must be there after 2.5 s in all.
    game.Wait(1);
    ASSERT_TRUE(game.IsOpen(WindowAssetName::BilliardsClearUI));
    EXPECT_TRUE(game.Shows("REVIVE?"));

    game.Tap("Accept");
    game.WatchAd();
    game.Wait(0.5f);
    // A revive gives 5 shots, not the 20 of a new run.
    EXPECT_EQ(BilliardsCaster::Prepare().ShootCount(), 5);
    EXPECT_TRUE(game.WaitForShot());
    EXPECT_EQ(game.Errors(), "");
}

/// The one shot left makes nothing, and the player declines the revive that is offered.
void MissTheLastShotAndDeclineTheRevive(BilliardsGame& game) {
    // These assertions end the helper alone, so the tests wrap the call to stop with it.
    ASSERT_TRUE(game.WaitForShot());
    game.Shoot();
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Decline"); }, 6));
    game.Tap("Decline");
}

TEST(BilliardsRun, RefusingTheReviveEndsTheRunAndANewOneBegins) {
    // The 3 gives the table something to clear: an empty table at the end then shows that the new
    // run did not inherit it.
    BilliardsGame game({.balls = {At(3, 2, 2)}, .shots = 1});
    ASSERT_NO_FATAL_FAILURE(MissTheLastShotAndDeclineTheRevive(game));
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Claim"); }, 6));
    // The run has begun again behind the window, which closes once its coins have flown.
    EXPECT_EQ(BilliardsCaster::Prepare().ShootCount(), 20);
    game.Tap("Claim");
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsOpen(WindowAssetName::BilliardsGameOverUI); }, 6));
    ASSERT_TRUE(game.WaitForShot());
    // Still 20 after the claim, with two starts traced in all: closing the window does not begin a
    // third run.
    EXPECT_EQ(BilliardsCaster::Prepare().ShootCount(), 20);
    EXPECT_TRUE(TableIds().empty());
    EXPECT_EQ(TracedParameters("PoolFail").size(), 1u) << "one run ended";
    EXPECT_EQ(TracedParameters("PoolStart").size(), 2u) << "the first run and the one behind the window";
    EXPECT_EQ(game.Errors(), "");
}

TEST(BilliardsRun, GoingHomeFromTheGameOverReportsOneFailureAndLeavesAFreshRunSaved) {
    BilliardsGame game({.balls = {At(3, 2, 2)}, .shots = 1});
    ASSERT_NO_FATAL_FAILURE(MissTheLastShotAndDeclineTheRevive(game));
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("GoHome"); }, 6));
    game.Tap("GoHome");
    // The save is read after the table is gone, so it holds whatever the exit left behind.
    ASSERT_TRUE(game.WaitUntil([&] { return !Billiards(); }, 10));
    EXPECT_EQ(TracedParameters("PoolFail").size(), 1u);

    const BilliardsSaveData saved = BilliardsCaster::Prepare().GetSaveData();
    EXPECT_EQ(saved._curShootCount, 20);
    EXPECT_EQ(saved._curBarrier, 1);
    EXPECT_TRUE(saved._ballPosDatas.m_listBalls.empty());
    EXPECT_EQ(saved._lastPlayerlv, saved._curLv);
    EXPECT_EQ(game.Errors(), "");
}

TEST(BilliardsAim, ADragTurnsTheLauncherWithinAHalfCircle) {
    BilliardsGame game;
    SceneObject& launcher = *Billiards()->launchTrans;
    EXPECT_NEAR(launcher.LocalEuler().y, 90, 0.01f);
    // A drag is divided by the drag ratio, 3.5 at the start: 35 / 3.5 turns the launcher 10
    // degrees, from 90 to 100.
    Screen().OnDragZone({.delta = {35, 0}});
    EXPECT_NEAR(launcher.LocalEuler().y, 100, 0.01f);
    // About 857 degrees to the left, cut off at 0. The next drag starts from there, not from the
    // uncut angle, and is cut off at 180.
    Screen().OnDragZone({.delta = {-3000, 0}});
    EXPECT_NEAR(launcher.LocalEuler().y, 0, 0.01f);
    Screen().OnDragZone({.delta = {3000, 0}});
    EXPECT_NEAR(launcher.LocalEuler().y, 180, 0.01f);
}

TEST(BilliardsAim, OnlyAPositiveWholeDragRatioIsTaken) {
    BilliardsGame game;
    // In turn: zero, a negative number, no number, another leading code, one part too many, and no
    // space. Each must leave the ratio as it was.
    for (const char* text : {"101 0", "101 -4", "101 x", "102 5", "101 5 5", "1015"}) {
        Screen().ChangeValue(text);
        EXPECT_EQ(Screen().dragRatio, 3.5f) << text;
    }
    Screen().ChangeValue("101 7");
    EXPECT_EQ(Screen().dragRatio, 7);
}

TEST(BilliardsAim, AShotGoesWhereTheLauncherPoints) {
    BilliardsGame game;
    ASSERT_TRUE(game.WaitForShot());
    // Beyond 90 the launcher points to the right.
    game.AimAt(135);
    game.Shoot();
    game.Wait(0.1f);
    // The table starts empty, so the ball just shot is the one at index 0.
    const Vec3 velocity = TableBalls().at(0)->rd->Velocity();
    EXPECT_GT(velocity.x, 0);
    // 135 is halfway between straight up the table and fully right, so both parts of the speed
    // should match. A tenth is allowed for what happens to the ball in the first 0.1 s.
    EXPECT_NEAR(velocity.x, velocity.z, std::abs(velocity.z) * 0.1f);
}

TEST(BilliardsSave, QuittingKeepsTheTableAndASavedBallOffTheTableIsSkipped) {
    // The 1 lies at x = 40, far outside the table, and must be left out without upsetting the
    // other two.
    BilliardsGame game({.balls = {At(2, -2, 3), At(3, 2, -1), At(1, 40, 0)}});
    EXPECT_THAT(TableIds(), ElementsAre(2, 3));
    game.Wait(1);
    std::vector<Vec3> before;
    // Copied after a second of settling, as the restart does away with these balls.
    for (const BilliardsBall* ball : TableBalls()) before.push_back(ball->Object().LocalPosition());
    game.Restart();
    game.WaitUntilLoaded();
    game.Wait(0.1f);
    // Must stop the test on a mismatch, since the loop below indexes the new table by the old
    // count.
    ASSERT_THAT(TableIds(), ElementsAre(2, 3));
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_LT(glm::distance(TableBalls()[i]->Object().LocalPosition(), before[i]), 0.05f);
    }
}

TEST(BilliardsExit, EveryWayOutGivesBackTheGravityAndClosesTheScreen) {
    BilliardsGame game;
    // curGravity keeps the gravity from before the game, which play multiplies by ten and every
    // exit has to put back.
    const Vec3 found = Billiards()->curGravity;
    EXPECT_EQ(Physics3D::Gravity(), found * 10.0f);
    game.Tap("Home");
    game.WaitUntilLoaded();
    EXPECT_EQ(Physics3D::Gravity(), found);
    EXPECT_FALSE(game.IsOpen(WindowAssetName::BilliardsBallUI));
    EXPECT_EQ(GameDataMgr::instance().gameLocation(), MainGameTypeDefine::e_Home);

    GameMgr::instance().OpenBilliards();
    game.WaitUntilLoaded();
    game.Wait(0.2f);
    ASSERT_TRUE(Billiards());
    // Leaves by loading another scene directly, without the Home button, so the screen has to
    // close without the button's help.
    Scenes::Load("2048Hex");
    game.Frames(3);
    EXPECT_FALSE(game.IsOpen(WindowAssetName::BilliardsBallUI));
    EXPECT_EQ(game.Errors(), "");
}

TEST(BilliardsAnalytics, EnteringStartingAndTheFirstShotAreReportedWithTheStage) {
    BilliardsGame game({.stage = 3, .bombs = 2});
    ASSERT_TRUE(game.WaitForShot());
    EXPECT_EQ(TracedParameters("PoolEnter").size(), 1u);
    EXPECT_THAT(TracedParameters("PoolStart"), ElementsAre(R"({"StartID":"3"})"));
    game.Tap("BombBall");
    // The count reported is the 2 bombs held before this one was taken.
    EXPECT_THAT(TracedParameters("PoolBoom"), ElementsAre(R"({"Count":"2","StageID":"3"})"));
    game.Shoot();
    game.Frames(2);
    ASSERT_TRUE(game.WaitForShot());
    // A second shot, which must not add another first-shot event.
    game.Shoot();
    game.Frames(2);
    EXPECT_EQ(TracedParameters("PoolFirst").size(), 1u) << "once a process";
}

}  // namespace
}  // namespace yard
