// Turns the bricks golden and multiplies the coins, for this visit only and never twice at once.
#pragma once

#include "building/buffs/GBuffBase.h"

namespace yard {

class GoldBrikeBuff final : public GBuffBase {
public:
    BUILDING_GLOBAL_BUFF_TYPE buffType() const override { return BUILDING_GLOBAL_BUFF_TYPE::e_goldBrike; }
    int CheckStacks(int addStacks) const override { return m_stacks + addStacks > 1 ? -1 : m_stacks + addStacks; }
    void StartBuff(std::int64_t time) override;
    void EndBuff() override;
    void OnLeaveBuildingGame() override;
    float GetGoldMultiple() const override;
};

}  // namespace yard
