// Balls fall briskly, come to rest and stay inside the tube, however they are let go.
#include <gmock/gmock.h>

#include "engine/physics/Physics2D.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/balls/Ball.h"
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

}  // namespace
}  // namespace yard
