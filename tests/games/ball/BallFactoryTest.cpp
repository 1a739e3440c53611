// How the next ball's number is chosen, which model a number wears, and where the drop row is probed.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "games/ball/Ball2048LineCheck.h"
#include "games/ball/BallContainerCtrller.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/DropBallCtrller.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/balls/BallSpawner.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "support/BallGame.h"

namespace yard {
namespace {

using testing::ElementsAre;

TEST(BallFactory, FromATargetOfTwelveOnTheTargetWearsTheLargestModel) {
    // Stage 3 asks for an 11, stage 7 for a 15: ball id to model id.
    const std::map<int, std::map<int, int>> stages = {{3, {{7, 7}, {11, 11}, {2, 2}}},
                                                      {7, {{15, 11}, {14, 10}, {6, 2}, {5, 1}, {1, 1}, {16, 11}}}};
    // With a target of 15 the models shift down by 15 - 11 = 4: 14 wears 10 and 5 wears 1. The
    // ends are clamped, so 1 stays at 1 and 16 stops at 11. With a target of 11 nothing shifts.
    for (const auto& [stage, models] : stages) {
        BallGame game({.prefs = {{"lockBallCfgId", stage}}});
        for (const auto& [ballId, modelId] : models) {
            EXPECT_EQ(BallSpawner::ModelOf(ballId), modelId) << "stage " << stage << ", ball " << ballId;
        }
        const Ball* lock = BallContainerCtrller::instance().curBallContainer().lockBall();
        ASSERT_TRUE(lock);
        // The lock ball carries the target's number but wears model 3 at both stages, so its model
        // does not come from ModelOf().
        EXPECT_EQ(lock->m_modelId, 3);
        EXPECT_EQ(lock->id(), BallGamDataMgr::instance().unlockBallId());
    }
}

TEST(BallFactory, AWeightedPickFollowsItsWeightsAndFallsBackToTheSmallestId) {
    BallGame game;
    // The second argument is the id of the first weight, so these weights belong to the ids 2, 3
    // and 4.
    const std::vector<int> weights{1, 1, 2};
    std::map<int, int> drawn;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) ++drawn[BallSpawner::GetBallIdByWeight(weights, 2)];
    EXPECT_THAT(drawn, testing::SizeIs(3));
    // Id 4 has 2 of 4 shares, about 2000 draws, and id 2 has one, about 1000. The margin of 200 is
    // over six standard deviations, so chance hardly ever fails this.
    EXPECT_NEAR(drawn[4], kDraws / 2, kDraws / 20);
    EXPECT_NEAR(drawn[2], kDraws / 4, kDraws / 20);
    // With no weight at all there is nothing to draw by, and the given first id comes back every
    // time.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(BallSpawner::GetBallIdByWeight(std::vector{0, 0, 0}, 6), 6);
}

TEST(BallFactory, StartProtectionDealsUpToTheLargestBallUntilItReachesSix) {
    BallGame game;
    BallSpawner& spawner = BallSpawner::instance();
    BallGamDataMgr& rules = BallGamDataMgr::instance();
    ASSERT_EQ(rules.maxBallId(), 0);
    // Nothing has been merged yet and the largest ball is 0, but a draw still has to give a real
    // ball, the 1.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(spawner.ChooseBallId(), 1);

    rules.OnMergeBall(5, 1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(spawner.ChooseBallId());
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(spawner.spawnState(), BallGameSpawnState::StartProtect);

    rules.OnMergeBall(6, 1);
    // The result does not matter; the draw is made so that the state is checked after a choice
    // with the 6 in place.
    spawner.ChooseBallId();
    EXPECT_EQ(spawner.spawnState(), BallGameSpawnState::DifficultyControl);
    // A new run sets the largest ball back, but the range table goes on ruling until the scene starts again.
    BallGameMgr::instance().ReplayGame(false);
    // Without this the next check would prove nothing, as a largest ball still at 6 would give the
    // same state.
    ASSERT_EQ(rules.maxBallId(), 0);
    spawner.ChooseBallId();
    EXPECT_EQ(spawner.spawnState(), BallGameSpawnState::DifficultyControl);
}

TEST(BallFactory, TheDropRowIsProbedOneRadiusApartFromTheLeftWall) {
    const std::vector<float> spots = Ball2048LineCheck::ProbeSpots(0.35f);
    // Sixteen steps of 0.35 make 5.6 and lead from -2.75 to 2.85, where a ball of that radius
    // touches a wall at 3.2.
    ASSERT_EQ(spots.size(), 17u);
    EXPECT_FLOAT_EQ(spots.front(), -2.75f);
    EXPECT_NEAR(spots.back(), 2.85f, 1e-5f);
    // Between walls at -3.2 and 3.2 the centre of this ball has 5.2 units of room. Eight steps of
    // 0.6 take 4.8 and a ninth would need 5.4, hence nine spots.
    EXPECT_EQ(Ball2048LineCheck::ProbeSpots(0.6f).size(), 9u);
}

/// Where a ball of that number lands when it is dragged as far as it goes towards `side` and let go.
float FarthestDrop(BallGame& game, int ballId, float side) {
    // Clears the board, so that the ball dropped below is the only one and at(0) finds it.
    BallGameMgr::instance().ReplayGame(false);
    BallGameMgr::instance().SpawnNewBall(ballId);
    EXPECT_TRUE(game.WaitForBall());
    // 9 lies far beyond the wall, so the drag limit decides where the ball ends up.
    game.DropAt(side * 9);
    return BoardBalls().at(0)->Object().Position().x;
}

TEST(BallFactory, EveryProbedSpotIsOneThatTheBallCanBeDraggedTo) {
    BallGame game({.board = {}});
    for (int ballId = 1; ballId <= BallSpawner::m_maxPrefabCount; ++ballId) {
        const float radius = Ball::RadiusOfModel(BallSpawner::ModelOf(ballId));
        const std::vector<float> spots = Ball2048LineCheck::ProbeSpots(radius);
        ASSERT_FALSE(spots.empty());
        // The first physics step may nudge the released ball by a hair.
        constexpr float kNudge = 1e-3f;
        // The ball must get at least as far out as the outermost spots. A spot beyond its reach
        // would report room that no drop can use.
        EXPECT_LE(FarthestDrop(game, ballId, -1), spots.front() + kNudge) << "ball " << ballId;
        EXPECT_GE(FarthestDrop(game, ballId, 1), spots.back() - kNudge) << "ball " << ballId;
    }
    EXPECT_EQ(game.Errors(), "");
}

TEST(BallFactory, TheAutoMergePairsTheLowestEqualBallsTwoAtATime) {
    const float r = Ball::RadiusOfModel(4);
    // Equal numbers never lie side by side, so nothing merges by itself before the pairs are read.
    BallGame game({.board = {{2, {-2.6f, r}}, {4, {-1.3f, r}}, {2, {0, r}}, {4, {1.3f, r}}, {2, {2.6f, r}}}});
    const BallGamDataMgr::Pairs pairs = BallGamDataMgr::instance().GetAutoMergeDicBalls();
    // Three 2s give one pair and leave the last one over; the two 4s give the other.
    ASSERT_EQ(pairs.size(), 2u);
    const std::vector<Ball*> board = BoardBalls();
    EXPECT_EQ(pairs[0][0].Get(), board[0]);
    EXPECT_EQ(pairs[0][1].Get(), board[2]);
    EXPECT_EQ(pairs[1][0].Get(), board[1]);
    EXPECT_EQ(pairs[1][1].Get(), board[3]);
}

}  // namespace
}  // namespace yard
