/*
 * Reads and raises the earning level held in the building record. The table row of the current
 * level gives the coins per element; a level-up pays, raises the level and saves before listeners
 * hear of it, so they find the new state.
 */
#include "building/economy/GoldEarningLvManager.h"

#include "building/economy/GlobalOperater.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "gamedata/tables/Configs.h"
#include "platform/BISDKMgr.h"

namespace yard {

int GoldEarningLvManager::GetEarningGold(int addCount) const {
    return Saturate::Multiply(addCount, Gold_earninglvConfigManager::instance().Require(curGoldEarningLv()).goldGain);
}

void GoldEarningLvManager::LevelUp(bool spendGold) {
    // Paid before the level moves, because the price comes from the current level's row.
    if (spendGold) GlobalOperater::AddCoin(-UpgradeTrack::GoldEarning().gold);
    setCurGoldEarningLv(curGoldEarningLv() + 1);
    BuildingSaveDataGetter::instance().Save();
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_OnGoldEarningLvChanged);
    BISDKMgr::instance().TraceEvent(BIEventType::BuildEarning);
}

bool GoldEarningLvManager::isMaxCntLv(int lv) const {
    return Gold_earninglvConfigManager::instance().IsLastLevel(lv);
}

}  // namespace yard
