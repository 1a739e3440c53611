/*
 * Runs at most one buff of each type: adding a type again raises the stacks of the running one.
 * Objects come from the pool or are made new, and go back to the pool when their time is up. On
 * entry the multiple-gold buff is resumed from the building record; on leaving, each buff gets its
 * own farewell and the map is emptied.
 */
#include "building/buffs/BuildGlobalBuffManager.h"

#include "building/buffs/GoldBrikeBuff.h"
#include "building/buffs/MutlipleGoldBuff.h"
#include "building/save/BuildingSaveDataGetter.h"
#include "core/helpers/Saturate.h"
#include "engine/system/Time.h"

namespace yard {

bool BuildGlobalBuffManager::AddBuff(Type buffType, std::int64_t nowTick, int stacks, float duration) {
    // A new buff stays in this local until its stacks are accepted, so a refused one never shows
    // up as running.
    std::unique_ptr<GBuffBase> fresh = HasBuff(buffType) ? nullptr : _Alloc(buffType);
    GBuffBase* buff = HasBuff(buffType) ? m_dicBuffs[buffType].get() : fresh.get();
    const int total = buff ? buff->CheckStacks(stacks) : 0;
    if (total <= 0) return false;
    if (fresh) m_dicBuffs[buffType] = std::move(fresh);
    buff->m_stacks = total;
    buff->StartBuff(nowTick);
    // Comes after `StartBuff`, which may set the buff's own length, as the golden bricks do.
    if (duration > 0) buff->m_surive = duration;
    return true;
}

int BuildGlobalBuffManager::GetGoldMultiple() const {
    float multiple = 1;
    // A factor of 2 and one of 1.5 make 3 together; with no buffs the result is 1.
    for (const auto& [type, buff] : m_dicBuffs) multiple *= buff->GetGoldMultiple();
    return Saturate::ToInt(multiple);
}

void BuildGlobalBuffManager::OnUpdate(float dt) {
    for (auto next = m_dicBuffs.begin(); next != m_dicBuffs.end();) {
        // `next` moves on first, because an extracted entry can no longer lead to its successor.
        const auto entry = next++;
        if (!entry->second->OnUpdate(dt)) continue;
        std::unique_ptr<GBuffBase> ended = std::move(m_dicBuffs.extract(entry).mapped());
        // The buff has left the map by now, so whatever its end sets off finds it no longer
        // running.
        ended->EndBuff();
        m_pool.recycle(std::move(ended));
    }
}

void BuildGlobalBuffManager::OnEnterBuildingGame() {
    const int stacks = BuildingRecord().multipleGoldStacks;
    if (stacks <= 0) return;
    const float left = MutlipleGoldBuff::StoredSecondsLeft();
    // The time ran out, so the stored stacks are cleared instead of resumed.
    if (left <= 0) return MutlipleGoldBuff::Store(0, 0, 0);
    AddBuff(Type::e_mutlipleGold, Clock::UtcTicks(), stacks, left);
    // Starting stored the length of a new stack, which a save before the first update would keep.
    MutlipleGoldBuff::Store(Clock::UtcTicks(), stacks, left);
}

void BuildGlobalBuffManager::OnLeaveBuildingGame() {
    for (const auto& [type, buff] : m_dicBuffs) buff->OnLeaveBuildingGame();
    m_dicBuffs.clear();
    m_pool.gc();
}

std::unique_ptr<GBuffBase> BuildGlobalBuffManager::_Alloc(Type buffType) {
    if (auto spare = m_pool.alloc(static_cast<int>(buffType))) return spare;
    switch (buffType) {
        case Type::e_mutlipleGold: return std::make_unique<MutlipleGoldBuff>();
        case Type::e_goldBrike: return std::make_unique<GoldBrikeBuff>();
        default: return nullptr;
    }
}

}  // namespace yard
