/*
 * Chooses and makes one move in the ball game. An open menu, a ball on the plane or a crowded
 * board may take the turn; otherwise the waiting ball goes to the probed spot with the highest
 * merit, judged by what it would touch first in a straight fall. Taps and drags go through the
 * game's gestures, with world positions turned into screen points by the camera.
 */
#include "support/bots/BallBot.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "games/ball/Ball2048LineCheck.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/DropBallCtrller.h"
#include "games/ball/PlaneCtr2048.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "support/Game.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

constexpr int kCrowdedBoard = 35;
/// Between the drop row and the lid, where the plane seldom is.
constexpr float kGripHeight = 0.6f;

/// How good it is to let `waiting` go at `x`: best on its equal, then on its double, and otherwise low down.
float Merit(const Ball& waiting, float x) {
    const Ball* first = nullptr;
    // With no ball in the way, the fall counts as 10 units.
    float restingY = waiting.Object().Position().y - 10;
    for (const Ref<Ball>& ball : BallGamDataMgr::instance().listBalls()) {
        const Vec3 position = ball->Object().Position();
        const float reach = ball->radius() + waiting.radius();
        const float aside = std::abs(position.x - x);
        if (aside >= reach) continue;
        // Two balls touch when their centres are `reach` apart: with a reach of 1 and 0.6 aside,
        // the waiting one stops 0.8 higher. The highest such stop is the first contact.
        const float y = position.y + std::sqrt(reach * reach - aside * aside);
        if (y <= restingY) continue;
        restingY = y;
        first = ball.Get();
    }
    const float fall = waiting.Object().Position().y - restingY;
    const int step = first ? first->id() - waiting.id() : 2;
    if (step == 0) return 100 + fall;
    // A fall of 3 scores 103 on an equal ball, 5 on the next id, 1.5 on a lower id and 3 on
    // anything else. A negative fall means the pile reaches above the waiting ball, so the spot
    // ranks last unless the balls are equal.
    return fall < 0 ? fall - 100 : fall + (step == 1 ? 2 : step < 0 ? -1.5f : 0);
}

}  // namespace

void DropBallAt(Game& game, float x) {
    const Ball& ball = *BallGameMgr::instance().currentBall();
    const Vec3 grip = Vec3(0, ball.Object().Position().y + kGripHeight, 0);
    // Divided by the controller's factor between finger and ball: at a factor of 2, moving the
    // ball 3 units takes a drag of 1.5.
    const float way = (x - ball.Object().Position().x) / ball.Object().GetInParents<DropBallCtrller>()->m_param;
    const Camera& camera = *Camera::Main();
    game.Drag(camera.WorldToScreen(grip), camera.WorldToScreen(grip + kRight * way), 0.25f);
}

void MakeBallMove(Game& game) {
    const BallGameMgr& loop = BallGameMgr::instance();
    const Ball* waiting = loop.currentBall();
    if (game.CanTap("MenuClose")) {
        game.Tap("MenuClose");
        return game.Wait(0.6f);
    }
    // Nothing can be dropped yet, so a few frames pass before the next try.
    if (!waiting || !waiting->canDrop() || loop.isGameOver()) return game.Frames(10);

    // The dice leave out the upper bound, so this is a chance of one in three.
    if (const Ball* carrier = loop.m_planeCtr->parentBall(); carrier && game.dice.Int(0, 3) == 0) {
        game.Tap(Vec2(Camera::Main()->WorldToScreen(carrier->Object().Position())));
        return game.Wait(0.6f);
    }
    if (std::ssize(BallGamDataMgr::instance().listBalls()) > kCrowdedBoard && game.dice.Int(0, 25) == 0) {
        const char* item = game.dice.Int(0, 2) == 0 ? "WildBall" : "AutoMerge";
        if (game.CanTap(item)) game.Tap(item);
        return game.Wait(0.5f);
    }
    const auto merit = [&](float x) { return Merit(*waiting, x); };
    // The merit is a projection, so max returns the spot itself, and the first one on a tie.
    DropBallAt(game, std::ranges::max(Ball2048LineCheck::ProbeSpots(waiting->radius()), {}, merit));
    game.Wait(game.dice.Float(0.5f, 1));
}

}  // namespace yard
