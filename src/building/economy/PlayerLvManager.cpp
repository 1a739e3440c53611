/*
 * Keeps the player's level and experience in the building record. Time feeds `AddExp`, which fills
 * the current level up to its range and no further; `LevelUp` then pays the reward, moves to the
 * next level and empties the bar. Listeners are told after the record has changed.
 */
#include "building/economy/PlayerLvManager.h"

#include "building/BuildingManager.h"
#include "building/economy/GlobalOperater.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"

namespace yard {
namespace {

constexpr float kRewardBaseDivisor = 6;
constexpr float kRewardShare = 0.4f;

}  // namespace

int PlayerLvManager::GetExpRange(int lv) const {
    const PlayerlvConfig* row = PlayerlvConfigManager::instance().GetConfig(lv);
    // A level without a row falls back on the default range, so levels can go on past the table.
    return row ? row->exp : Saturate::ToInt(GameValueGetter::GetValue(ValueId::kDefaultLevelExp));
}

void PlayerLvManager::AddExp(int val) {
    // With a range of 100 and 95 held, adding 10 gives 100; the other 5 are lost.
    const int exp = std::min(GetExpRange(curPlayerLv()), Saturate::Add(curPlayerExp(), val));
    // A full bar ends here on each later call, without an event.
    if (exp == curPlayerExp()) return;
    setCurPlayerExp(exp);
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_OnPlayerExpChanged);
}

void PlayerLvManager::AddExpBySecond(int seconds) {
    AddExp(Saturate::ToInt(GameValueGetter::GetValue(ValueId::kExpPerSecond) * static_cast<float>(seconds)));
}

float PlayerLvManager::GetExpPercent() const {
    const int range = GetExpRange(curPlayerLv());
    // A range of 0 counts as full, which also avoids the division.
    return range > 0 ? static_cast<float>(curPlayerExp()) / static_cast<float>(range) : 1;
}

int PlayerLvManager::GetLevelGold(int) const {
    const auto base = static_cast<float>(BuildingManager::instance().GetLevelUpNeedGold());
    // A base of 600 gives 600 / 6 * 0.4, about 40 coins.
    return Saturate::ToInt(base / kRewardBaseDivisor * kRewardShare);
}

void PlayerLvManager::LevelUp(int preGold) {
    GlobalOperater::AddCoin(Saturate::Multiply(preGold, GetCurrentLvGold()));
    setCurPlayerLv(Saturate::Add(curPlayerLv(), 1));
    setCurPlayerExp(0);
    BuildingSaveDataGetter::instance().Save();
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_OnPlayerExpChanged);
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_OnPlayerLvChanged);
}

bool PlayerLvManager::HasLevelupInterstitial(int lv) const {
    const PlayerlvConfig* row = PlayerlvConfigManager::instance().GetConfig(lv);
    return row ? row->interval : lv % 2 == 0;
}

}  // namespace yard
