#include <functional>

#include "building/economy/GoldEarningLvManager.h"
#include "building/economy/PlayerLvManager.h"
#include "building/economy/WorkerLevelUpChecker.h"
#include "support/Game.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

/// The guide's holes, in the order that it shows them.
constexpr std::string_view kGuideHoles[] = {"GuideTapSpeedUp/Btn", "GuidePlayerLvUp/Btn", "GuideWorkerCntLvUp/Btn",
                                            "GuidePlayStart/Btn"};
constexpr std::string_view kBoosts[] = {"BtnShortBuff", "BtnLongBuff"};
/// A player taps the screen now and then to hurry the workers, and takes a boost about once a minute.
constexpr float kSecondsBetweenMoves = 0.6f;
constexpr float kBoostChance = 0.01f;

bool Buys(CheckLevelUpState state) {
    return state == CheckLevelUpState::success;
}

struct Upgrade {
    std::string_view button;
    std::function<bool()> isAffordable;
};

/// What a player buys first: the level pays coins, workers build, speed and earning follow.
const Upgrade kUpgrades[] = {
    {"btnLevelUp", [] { return PlayerLvManager::instance().CanLevelUp(); }},
    {"btnWorkers", [] { return Buys(WorkerLevelUpChecker::instance().CanWorkerCountLvUp()); }},
    {"btnSpeed", [] { return Buys(WorkerLevelUpChecker::instance().CanWorkerAttrLvUp()); }},
    {"btnEarning", [] { return Buys(GoldEarningLvManager::instance().CanLevelUp()); }},
};

}  // namespace

void MakeBuildingMove(Game& game) {
    game.Wait(kSecondsBetweenMoves);
    for (const std::string_view hole : kGuideHoles) {
        if (game.CanTap(hole)) return game.Tap(hole);
    }
    if (game.CanTap("btnNextBuilding")) return game.Tap("btnNextBuilding");
    for (const Upgrade& upgrade : kUpgrades) {
        if (game.CanTap(upgrade.button) && upgrade.isAffordable()) return game.Tap(upgrade.button);
    }
    for (const std::string_view boost : kBoosts) {
        if (game.CanTap(boost) && game.dice.Float(0, 1) < kBoostChance) return game.Tap(boost);
    }
    if (game.CanTap("btnClickScreen")) game.Tap("btnClickScreen");
}

}  // namespace yard
