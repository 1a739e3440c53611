// Multiplies the coins. Stacks lengthen it, and it lives in the record, running on while the player is away.
#pragma once

#include "building/buffs/GBuffBase.h"

namespace yard {

class MutlipleGoldBuff final : public GBuffBase {
public:
    /// What the record's buff has left now, by the calendar; 0 or less when it is over.
    static float StoredSecondsLeft();
    static void Store(std::int64_t tick, int stacks, float secondsLeft);

    BUILDING_GLOBAL_BUFF_TYPE buffType() const override { return BUILDING_GLOBAL_BUFF_TYPE::e_mutlipleGold; }
    int CheckStacks(int addStacks) const override;
    void StartBuff(std::int64_t time) override;
    bool OnUpdate(float dt) override;
    void OnLeaveBuildingGame() override {}
    float GetGoldMultiple() const override;
};

}  // namespace yard
