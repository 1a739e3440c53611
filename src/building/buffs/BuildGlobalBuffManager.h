// The buffs of one visit to a building scene, and the coin multiple that they make together.
#pragma once

#include <map>

#include "building/buffs/GBuffBase.h"
#include "core/pools/ObjArrayPool.h"

namespace yard {

class BuildGlobalBuffManager {
public:
    using Type = BUILDING_GLOBAL_BUFF_TYPE;

    /// A `duration` above 0 replaces the buff's own. False when the buff takes no more stacks.
    bool AddBuff(Type buffType, std::int64_t nowTick, int stacks, float duration);
    bool HasBuff(Type buffType) const { return m_dicBuffs.contains(buffType); }
    // 0 for a buff that is not running.
    int GetBuffStacks(Type buffType) const { return HasBuff(buffType) ? m_dicBuffs.at(buffType)->m_stacks : 0; }
    float GetBuffSurive(Type buffType) const { return HasBuff(buffType) ? m_dicBuffs.at(buffType)->m_surive : 0; }
    /// The product of the running buffs' multiples, without its fraction.
    int GetGoldMultiple() const;

    void OnUpdate(float dt);
    /// Resumes the record's multiple-gold buff.
    void OnEnterBuildingGame();
    void OnLeaveBuildingGame();

private:
    static constexpr std::size_t kMaxPooled = 10;

    std::unique_ptr<GBuffBase> _Alloc(Type buffType);

    std::map<Type, std::unique_ptr<GBuffBase>> m_dicBuffs;
    ObjArrayPool<GBuffBase> m_pool{static_cast<std::size_t>(Type::e_count), kMaxPooled};
};

}  // namespace yard
