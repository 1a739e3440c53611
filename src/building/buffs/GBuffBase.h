// Base of the timed buffs that act on the whole building scene.
#pragma once

#include <cstdint>

#include "core/pools/PoolObj.h"

namespace yard {

enum class BUILDING_GLOBAL_BUFF_TYPE { e_mutlipleGold, e_goldBrike, e_count };

class GBuffBase : public IPoolObj<int> {
public:
    int key() const override { return static_cast<int>(buffType()); }

    void reset() override {
        m_stacks = 0;
        m_surive = 0;
    }

    virtual BUILDING_GLOBAL_BUFF_TYPE buffType() const = 0;
    /// The stacks after adding that many; 0 or less refuses them.
    virtual int CheckStacks(int addStacks) const = 0;
    /// With every new stack; `time` is in UTC ticks.
    virtual void StartBuff(std::int64_t /*time*/) {}
    /// True when the time is up.
    virtual bool OnUpdate(float dt) { return (m_surive -= dt) <= 0; }
    virtual void EndBuff() {}
    /// In place of `EndBuff`.
    virtual void OnLeaveBuildingGame() = 0;
    /// The same for any number of stacks.
    virtual float GetGoldMultiple() const { return 1; }

    int m_stacks = 0;
    /// Seconds left.
    float m_surive = 0;
};

}  // namespace yard
