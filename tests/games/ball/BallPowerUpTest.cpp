// The plane, the auto-merge and the revive pick their balls first and act on them later.
#include <gmock/gmock.h>

#include "engine/system/Prefs.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/PlaneCtr2048.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/balls/BallPooMgr.h"
#include "games/ball/balls/BallSpawner.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "support/BallGame.h"
#include "support/LoggedEvents.h"

namespace yard {
namespace {

using testing::ElementsAre;

/// Takes `ball` off the board as the plane does, and has the pool make its object into a new ball at `place`.
Ball& Reincarnate(BallGame& game, Ball& ball, Vec2 place) {
    const int id = ball.id();
    ball.SetBallState(BallState::ClearBall);
    game.Wait(0.3f);
    Ball& again = *BallSpawner::instance().SpawnPlayerBall(id, {place, 0});
    again.SetBallState(BallState::PlayerBall);
    EXPECT_EQ(&again, &ball) << "the pool made a new object, which proves nothing";
    return again;
}

void ExpectOnBoard(const Ball& ball) {
    EXPECT_EQ(ball.ballState(), BallState::PlayerBall);
    EXPECT_TRUE(ball.Object().IsActive());
    EXPECT_FALSE(ball.mergingFlag());
    EXPECT_FALSE(ball.effAutoMerge());
}

/// The live board, the balls in the tube and the save agree.
void ExpectOneBoard(const BallGame& game) {
    EXPECT_EQ(game.StoredIds(), BoardIds());
    for (const Ball* ball : BoardBalls()) ExpectOnBoard(*ball);
    EXPECT_EQ(game.Errors(), "");
}

/// On the floor, apart: the lowest are the 1 and the 2; the plane sits on the 7.
const std::vector<BoardBall> kPlaneBoard = {
    {1, {-2.7f, 0.35f}}, {5, {-1.4f, 0.54f}}, {7, {0.2f, 0.7f}, true}, {2, {2.6f, 0.4f}}};

Ball& BallOf(int id) {
    for (Ball* ball : BoardBalls()) {
        if (ball->id() == id) return *ball;
    }
    throw std::runtime_error(fmt::format("no {} on the board", id));
}

TEST(BallPool, ABallPutBackTwiceIsHandedOutOnce) {
    BallGame game({.board = {{3, {0, 0.46f}}}});
    Ball& ball = BallOf(3);
    ball.SetBallState(BallState::ClearBall);
    // As a late actor that still held the ball would.
    BallPooMgr::instance().AddToPool(ball);
    game.Wait(0.3f);
    const int model = ball.m_modelId;
    EXPECT_EQ(BallPooMgr::instance().GetBallFromPool(model), &ball);
    EXPECT_EQ(BallPooMgr::instance().GetBallFromPool(model), nullptr);
}

TEST(BallPlane, OnePlaneIsOneUseHoweverFastItIsTapped) {
    BallGame game({.board = kPlaneBoard});
    const Ball& carrier = BallOf(7);
    ASSERT_TRUE(carrier.hasPlane());
    for (int tap = 0; tap < 4; ++tap) {
        game.TapBall(carrier);
        game.Frames(4);
    }
    game.Wait(4);
    EXPECT_THAT(BoardIds(), ElementsAre(5, 7));
    EXPECT_EQ(Prefs::GetInt("TotalPlaneCnt"), 1);
    EXPECT_EQ(Prefs::GetInt("HasPlane"), 0);
    EXPECT_FALSE(game.IsOpen(WindowAssetName::Ball2048PlaneGuideUI));
    ExpectOneBoard(game);
}

TEST(BallPlane, ATargetThatLeftTheBoardIsSparedWhenItsObjectIsBack) {
    BallGame game({.board = kPlaneBoard});
    const PlaneCtr2048& planes = *BallGameMgr::instance().m_planeCtr;
    game.TapBall(BallOf(7));
    // The first plane is on its way at once.
    ASSERT_TRUE(game.WaitUntil([&] { return planes.m_planeData[0].m_target.Get(); }, 2));
    Ball& first = *planes.m_planeData[0].m_target.Get();
    ASSERT_EQ(first.id(), 1);

    const Ball& again = Reincarnate(game, first, {-2.7f, 3});
    game.Wait(4);
    ExpectOnBoard(again);
    EXPECT_THAT(BoardIds(), ElementsAre(1, 5, 7));
    EXPECT_EQ(Prefs::GetInt("TotalPlaneCnt"), 1);
    ExpectOneBoard(game);
}

TEST(BallAutoMerge, APairThatLostABallIsLeftAloneAndNothingIsStuck) {
    // Two pairs, the 1s and the 3s, kept apart on the floor.
    BallGame game({.board = {{1, {-2.84f, 0.35f}},
                             {6, {-1.88f, 0.6f}},
                             {1, {-0.92f, 0.35f}},
                             {7, {0.14f, 0.69f}},
                             {3, {1.3f, 0.46f}},
                             {3, {2.72f, 0.46f}}},
                   .next = 4});
    game.Tap("AutoMerge");
    game.WatchAd();
    ASSERT_TRUE(game.WaitUntil([] {
        const Ball* waiting = BallGameMgr::instance().currentBall();
        return waiting && waiting->id() == 10002;
    }));
    ASSERT_TRUE(game.WaitUntil([] { return !BallGameMgr::instance().currentBall(); }));

    std::vector<Ball*> threes;
    for (Ball* ball : BoardBalls()) {
        if (ball->id() == 3) threes.push_back(ball);
    }
    ASSERT_EQ(threes.size(), 2u);
    const Ball& again = Reincarnate(game, *threes[0], {-2.84f, 3});
    ASSERT_TRUE(game.WaitForBall());
    game.Wait(1);

    ExpectOnBoard(again);
    ExpectOnBoard(*threes[1]);
    EXPECT_THAT(BoardIds(), ElementsAre(2, 3, 3, 6, 7));
    ExpectOneBoard(game);
}

TEST(BallIron, ItVanishesAtItsFirstContactAndKicksTheBoardUpOnce) {
    // A 6 and an 11 are as large as the iron ball; it falls onto both at once.
    BallGame game({.board = {{6, {-0.6f, 0.6f}}, {11, {0.6f, 0.6f}}, {2, {2.7f, 0.4f}}}});
    BallGameMgr::instance().SpawnNewBall(10000);
    ASSERT_TRUE(game.WaitForBall());
    ASSERT_EQ(BallGameMgr::instance().currentBall()->id(), 10000);
    const float before = BallOf(2).Object().Position().y;
    game.DropAt(0);
    float highest = before;
    for (int frame = 0; frame < 60; ++frame) {
        game.Frames();
        highest = std::max(highest, BallOf(2).Object().Position().y);
    }
    EXPECT_GT(highest, before + 1);
    EXPECT_EQ(BallGamDataMgr::instance().ballBiData().m_useIronBallTimes, 1);
    EXPECT_THAT(TracedParameters("IronBall"), testing::SizeIs(1));
    game.Wait(3);
    EXPECT_THAT(BoardIds(), ElementsAre(2, 6, 11));
    ExpectOneBoard(game);
}

TEST(BallWild, ItBecomesTheNumberItMeetsAndVanishesWithAnotherSpecialBall) {
    BallGame game({.board = {}});
    const auto letGo = [&](int id) {
        BallGameMgr::instance().SpawnNewBall(id);
        ASSERT_TRUE(game.WaitForBall());
        game.DropAt(-2);
        game.Wait(1.5f);
    };
    const auto uses = [] { return BallGamDataMgr::instance().ballBiData().m_useWildBallTimes; };
    letGo(10001);
    EXPECT_THAT(BoardIds(), ElementsAre(10001));
    EXPECT_EQ(uses(), 0) << "the floor is no ball";
    // Each of two that meet applies the rule: both go, each counting its use.
    letGo(10001);
    EXPECT_THAT(BoardIds(), testing::IsEmpty());
    EXPECT_EQ(uses(), 2);
    letGo(10001);
    letGo(3);
    EXPECT_THAT(BoardIds(), ElementsAre(4));
    EXPECT_EQ(uses(), 3);
    EXPECT_EQ(BallSave().score(), 3);
    ExpectOneBoard(game);
}

/// Rows of balls that differ from each neighbour and reach the drop point, so that no ball has room.
std::vector<BoardBall> BlockedBoard() {
    constexpr int kIds[] = {6, 7, 8, 9, 10};
    std::vector<BoardBall> board;
    for (int row = 0; row < 7; ++row) {
        float x = row % 2 ? -2.4f : -2.8f;
        for (int column = 0; x < 2.8f; ++column) {
            const int id = kIds[(column + 2 * row) % std::ssize(kIds)];
            const float radius = Ball::RadiusOfModel(id);
            board.push_back({id, {x + radius - 0.4f, float(row) + 0.85f}});
            x += 2 * radius + 0.02f;
        }
    }
    return board;
}

TEST(BallRevive, AVideoClearsTheBallsItChoseAndSparesOneThatCameBack) {
    // The revive takes the ids 4 to 10 at this difficulty: all of them. The only 5 comes last.
    std::vector<BoardBall> board = BlockedBoard();
    board.back().id = 5;
    BallGame game({.board = board, .prefs = {{"difficulty", 7}}});
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Accept"); }));
    const std::size_t blocked = BoardBalls().size();
    Ball& last = *BoardBalls().back();
    ASSERT_EQ(last.id(), 5);
    game.Tap("Accept");
    game.WatchAd();
    ASSERT_TRUE(game.WaitUntil([&] { return BoardBalls().size() < blocked; }));

    const Ball& again = Reincarnate(game, last, {0, 3});
    ASSERT_TRUE(game.WaitForBall(10));
    ExpectOnBoard(again);
    EXPECT_THAT(BoardIds(), ElementsAre(5));
    EXPECT_FALSE(game.IsOpen(WindowAssetName::BallGameOverUI));
    ExpectOneBoard(game);
}

}  // namespace
}  // namespace yard
