// The earning level: how many coins a placed element pays.
#pragma once

#include "building/economy/UpgradeTrack.h"
#include "building/save/BuildingSaveDataGetter.h"

namespace yard {

class GoldEarningLvManager : public Singleton<GoldEarningLvManager> {
public:
    int curGoldEarningLv() const { return BuildingRecord().goldEarningLv; }
    void setCurGoldEarningLv(int lv) { BuildingRecord().goldEarningLv = lv; }

    /// The coins for that many elements, without any buff.
    int GetEarningGold(int addCount) const;
    CheckLevelUpState CanLevelUp() const { return UpgradeTrack::GoldEarning().Check(); }
    /// Checks nothing: ask `CanLevelUp` first.
    void LevelUp(bool spendGold);
    bool isMaxCntLv(int lv) const;
};

}  // namespace yard
