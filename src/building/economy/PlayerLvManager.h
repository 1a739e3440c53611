// The player's level in the building world: experience comes with time, and each level pays coins.
#pragma once

#include "building/save/BuildingSaveDataGetter.h"

namespace yard {

class PlayerLvManager : public Singleton<PlayerLvManager> {
public:
    int curPlayerLv() const { return BuildingRecord().playerLv; }
    void setCurPlayerLv(int lv) { BuildingRecord().playerLv = lv; }
    int curPlayerExp() const { return BuildingRecord().playerExp; }
    void setCurPlayerExp(int exp) { BuildingRecord().playerExp = exp; }

    /// The experience that ends the level.
    int GetExpRange(int lv) const;
    /// Experience stops at the level's end until the level is claimed.
    void AddExp(int val);
    void AddExpBySecond(int seconds);
    /// From 0 to 1.
    float GetExpPercent() const;
    bool CanLevelUp() const { return curPlayerExp() >= GetExpRange(curPlayerLv()); }

    /// Follows the upgrades' prices, whatever the level.
    int GetLevelGold(int lv) const;
    int GetCurrentLvGold() const { return GetLevelGold(curPlayerLv()); }
    /// Pays `preGold` times the level's reward.
    void LevelUp(int preGold);
    bool HasLevelupInterstitial(int lv) const;
};

}  // namespace yard
