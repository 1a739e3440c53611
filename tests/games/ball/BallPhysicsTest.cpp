// Balls fall briskly, come to rest and stay inside the tube, however they are let go; one with no room says so, for as
// long as the board is in front.
#include <gmock/gmock.h>

#include "core/events/GameEventMgr.h"
#include "engine/physics/Physics2D.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGlobalConfigMgr.h"
#include "shell/windows/WindowMgr.h"
#include "support/BallGame.h"

namespace yard {
namespace {

constexpr float kWall = 3.2f;
/// Box2D lets shapes overlap this much.
constexpr float kSlop = 0.02f;
constexpr int kDrops = 40;

/// How far the board's balls reach into the walls and the floor; a ball that grew in a merge does so for a moment.
float DeepestOverlap() {
    float deepest = 0;
    for (const Ball* ball : BoardBalls()) {
        const Vec3 place = ball->Object().LocalPosition();
        deepest = std::max({deepest, std::abs(place.x) + ball->radius() - kWall, ball->radius() - place.y});
    }
    return deepest;
}

bool AreAllInside() {
    return std::ranges::all_of(BoardBalls(), [](const Ball* ball) {
        const Vec3 place = ball->Object().LocalPosition();
        return std::abs(place.x) < kWall && place.y > 0;
    });
}

float FastestBall() {
    float fastest = 0;
    for (const Ball* ball : BoardBalls()) fastest = std::max(fastest, glm::length(ball->ballRigidbody2D().Velocity()));
    return fastest;
}

TEST(BallPhysics, BallsLetGoAnywhereStayInTheTubeAndComeToRest) {
    BallGame game({.seed = 3});
    int outside = 0;
    for (int drop = 0; drop < kDrops && game.WaitForBall(); ++drop) {
        // Half of them are flung against a wall.
        game.DropAt(drop % 2 ? game.dice.Float(-kWall, kWall) : (drop % 4 ? 9.0f : -9.0f));
        for (int frame = 0; frame < 20; ++frame) {
            game.Frames();
            outside += !AreAllInside();
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(BoardBalls().size(), 8u);
    game.Wait(4);
    EXPECT_LT(FastestBall(), 0.05f);
    EXPECT_LT(DeepestOverlap(), kSlop);
    EXPECT_EQ(game.Errors(), "");
}

TEST(BallPhysics, ALetGoBallReachesTheFloorBriskly) {
    BallGame game({.board = {}});
    game.DropAt(0);
    const Ball& ball = *BoardBalls().at(0);
    int frames = 0;
    // Until it bounces off the floor, 7.4 units below, in well under a second.
    for (; frames < 120 && ball.ballRigidbody2D().Velocity().y < 0; ++frames) game.Frames();
    EXPECT_LT(frames, 50);
    EXPECT_LT(ball.Object().LocalPosition().y, 1);
}

constexpr int kColumns = 4;
constexpr float kPitch = 2 * kWall / kColumns;

/// Full rows of big balls, neighbours unequal.
std::vector<BoardBall> FullRows(int rows) {
    std::vector<BoardBall> board;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const float x = -kWall + kPitch * (float(column) + 0.5f);
            board.push_back({(row + column) % 2 == 0 ? 8 : 9, {x, kPitch * (float(row) + 0.5f)}});
        }
    }
    return board;
}

/// Four full rows and one more ball in the middle that blocks the drop point; the drop row has room at either side.
std::vector<BoardBall> CrowdedMiddle() {
    std::vector<BoardBall> board = FullRows(4);
    board.push_back({10, {0, 4 * kPitch + 0.6f}});
    return board;
}

/// Five full rows and smaller balls in the hollows between the top ones: the drop row has no room anywhere.
std::vector<BoardBall> FullTube() {
    std::vector<BoardBall> board = FullRows(5);
    for (const BoardBall& hollow :
         {BoardBall{5, {-kPitch, 7.5f}}, BoardBall{6, {0, 7.5f}}, BoardBall{7, {kPitch, 7.5f}}})
        board.push_back(hollow);
    return board;
}

void CloseGuide() {
    WindowMgr::instance().CloseAllNamed(WindowAssetName::GuideUI);
}

/// And waits until a tip would have faded in far enough to be seen.
void LetGoWhereItHangs(BallGame& game) {
    GameEventMgr::instance().FireEvent(GameEventType::DragUpBall);
    game.Wait(0.15f);
}

TEST(BallDrop, ABallWithNoRoomWhereItHangsStaysAndSaysSoAndGoesWhereThereIsRoom) {
    BallGame game({.board = CrowdedMiddle(), .next = 1});
    game.Wait(2);
    ASSERT_TRUE(game.WaitForBall());
    const Ball* waiting = BallGameMgr::instance().currentBall();
    const std::size_t onBoard = BoardBalls().size();
    game.DropAt(0);
    game.Wait(0.6f);
    EXPECT_EQ(BallGameMgr::instance().currentBall(), waiting);
    EXPECT_TRUE(game.Shows(BallGlobalConfigMgr::NoRoomTip));
    EXPECT_TRUE(game.Shows("the same number")) << "room may be a ball of the same number as well as a gap";
    EXPECT_FALSE(game.IsOpen(WindowAssetName::ClearBallUI)) << "there is room at the side";

    game.DropAt(kWall);
    game.Wait(0.6f);
    EXPECT_EQ(BoardBalls().size(), onBoard + 1);
    EXPECT_EQ(game.Errors(), "");
}

/// Lets the first ball go where it has no room, which gives the tip.
void RefuseADrop(BallGame& game) {
    game.Wait(2);
    ASSERT_TRUE(game.WaitForBall());
    CloseGuide();
    LetGoWhereItHangs(game);
    ASSERT_TRUE(game.Shows(BallGlobalConfigMgr::NoRoomTip));
}

/// Over a window, or once the run is lost, the tip would speak of a board the player cannot reach.
TEST(BallDrop, TheTipAboutRoomShowsOnlyWhileTheBoardIsInFrontAndTheRunGoesOn) {
    {
        SCOPED_TRACE("the level-up window");
        BallGame game({.board = CrowdedMiddle(), .next = 1});
        ASSERT_NO_FATAL_FAILURE(RefuseADrop(game));
        GameEventMgr::instance().FireEvent(GameEventType::BallLevelUp);
        game.Frames();
        EXPECT_FALSE(game.Shows(BallGlobalConfigMgr::NoRoomTip)) << "taken away when the window comes";
        game.Wait(2.5f);
        LetGoWhereItHangs(game);
        EXPECT_FALSE(game.Shows(BallGlobalConfigMgr::NoRoomTip)) << "not given under the window";
        EXPECT_EQ(game.Errors(), "");
    }
    {
        SCOPED_TRACE("the side menu, which is a panel of the screen itself");
        BallGame game({.board = CrowdedMiddle(), .next = 1});
        ASSERT_NO_FATAL_FAILURE(RefuseADrop(game));
        game.Tap("Menu");
        game.Frames();
        EXPECT_FALSE(game.Shows(BallGlobalConfigMgr::NoRoomTip)) << "taken away when the menu comes out";
        game.Wait(2.5f);
        LetGoWhereItHangs(game);
        EXPECT_FALSE(game.Shows(BallGlobalConfigMgr::NoRoomTip)) << "not given under the menu";
        game.Tap("MenuClose");
        game.Wait(2.5f);
        LetGoWhereItHangs(game);
        EXPECT_TRUE(game.Shows(BallGlobalConfigMgr::NoRoomTip)) << "given again once the menu has gone";
        EXPECT_EQ(game.Errors(), "");
    }
    {
        SCOPED_TRACE("the offer after a lost run");
        // Let go before the check of the full drop row has answered.
        BallGame game({.board = FullTube(), .next = 1});
        CloseGuide();
        LetGoWhereItHangs(game);
        ASSERT_TRUE(game.Shows(BallGlobalConfigMgr::NoRoomTip));
        ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen(WindowAssetName::ClearBallUI); }, 1));
        game.Frames();
        EXPECT_FALSE(game.Shows(BallGlobalConfigMgr::NoRoomTip));
        EXPECT_EQ(game.Errors(), "");
    }
}

}  // namespace
}  // namespace yard
