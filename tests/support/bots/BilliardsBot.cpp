#include <algorithm>

#include "games/billiards/BilliardConfig.h"
#include "games/billiards/BilliardsBall.h"
#include "games/billiards/BilliardsCaster.h"
#include "games/billiards/BilliardsMgr.h"
#include "support/BilliardsGame.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

/// With this many balls on the table, the bot reaches for a bomb.
constexpr std::size_t kCrowded = 14;

/// The ball of the same number that is nearest the launcher, which a straight shot is most likely to reach.
const BilliardsBall* Partner(const BilliardsMgr& game, int id) {
    const BilliardsBall* best = nullptr;
    float bestDistance = 0;
    for (const BilliardsBall* ball : game.TableBalls()) {
        if (ball->ballId != id) continue;
        const float distance = glm::distance(ball->Object().Position(), game.launchTrans->Position());
        if (!best || distance < bestDistance) {
            best = ball;
            bestDistance = distance;
        }
    }
    return best;
}

/// Aims at the partner when there is one, else at the largest ball, which a wild ball then joins.
float ChooseYaw(Game& game, const BilliardsMgr& mgr) {
    const int id = mgr.curBall ? mgr.curBall->ballId : 0;
    if (BilliardConfig::IsSpecialBall(id)) {
        const auto balls = mgr.TableBalls();
        const auto largest = std::ranges::max_element(balls, {}, &BilliardsBall::ballId);
        if (largest != balls.end()) return YawTowards((*largest)->Object().Position());
    } else if (const BilliardsBall* partner = Partner(mgr, id)) {
        return YawTowards(partner->Object().Position());
    }
    return game.dice.Float(55, 125);
}

void ReachForSpecialBall(Game& game, const BilliardsMgr& mgr) {
    const BilliardsCaster& caster = BilliardsCaster::Prepare();
    const bool isStuck = mgr.curBall && !Partner(mgr, mgr.curBall->ballId);
    if (mgr.TableBalls().size() >= kCrowded && caster.BombCount() > 0 && game.dice.Int(0, 3) == 0) {
        game.Tap("BombBall");
    } else if (isStuck && caster.AllRoundCount() > 0 && game.dice.Int(0, 4) == 0) {
        game.Tap("WildBall");
    } else if (isStuck && game.dice.Int(0, 40) == 0) {
        // Now and then it watches a video for one.
        game.Tap(game.dice.Int(0, 2) ? "WildBall" : "BombBall");
    }
}

}  // namespace

void MakeBilliardsMove(Game& game) {
    game.Wait(game.dice.Float(0.2f, 0.8f));
    const BilliardsMgr* mgr = Billiards();
    if (game.App().IsPaused() || !mgr || game.Windows().back() != "BilliardsBallUI") return;
    if (mgr->billiardsState != BilliardsState::WaitShoot || !mgr->curBall) return;
    ReachForSpecialBall(game, *mgr);
    if (game.App().IsPaused() || !Billiards() || Billiards()->billiardsState != BilliardsState::WaitShoot) return;
    AimAt(game, ChooseYaw(game, *Billiards()) + game.dice.Float(-2, 2));
    if (Billiards() && Billiards()->billiardsState == BilliardsState::WaitShoot) ShootBall(game);
}

}  // namespace yard
