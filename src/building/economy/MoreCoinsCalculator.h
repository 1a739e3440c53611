// The more-coins reward: a share of what the next upgrades cost, shrinking with each claim of the day.
#pragma once

#include "building/save/BuildingSaveDataGetter.h"

namespace yard {

class MoreCoinsCalculator : public Singleton<MoreCoinsCalculator> {
public:
    int CountToday() const { return BuildingRecord().getMoreCoinsTime; }
    void setCountToday(int claims) { BuildingRecord().getMoreCoinsTime = claims; }

    /// What the next claim pays. Starts the count over on a new UTC day.
    int GetGoldValue();
    void ClaimGold();
};

}  // namespace yard
