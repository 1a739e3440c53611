/*
 * Mirrors the running buff into the save record. Starting it and each update write the current
 * tick, the stacks and the seconds left together, so StoredSecondsLeft can later subtract the time
 * since the last write.
 */
#include "building/buffs/MutlipleGoldBuff.h"

#include "building/save/BuildingSaveDataGetter.h"
#include "core/helpers/Saturate.h"
#include "engine/system/Time.h"
#include "gamedata/tables/GameValueGetter.h"

namespace yard {

float MutlipleGoldBuff::StoredSecondsLeft() {
    const BuildingSaveData& record = BuildingRecord();
    // A stored time in the future, after the clock was set back, must not lengthen the buff.
    const std::int64_t now = Clock::UtcTicks();
    // With 100 seconds stored 30 seconds ago, 70 are left. A stored tick ahead of `now` is clamped
    // to it, so nothing has passed and 100 are left.
    const std::int64_t passed = now - std::clamp<std::int64_t>(record.multipleGoldStartTick, 0, now);
    return static_cast<float>(record.multipleGoldSurive - static_cast<double>(passed) / Clock::kTicksPerSecond);
}

void MutlipleGoldBuff::Store(std::int64_t tick, int stacks, float secondsLeft) {
    BuildingSaveData& record = BuildingRecord();
    record.multipleGoldStartTick = tick;
    record.multipleGoldStacks = stacks;
    record.multipleGoldSurive = secondsLeft;
}

int MutlipleGoldBuff::CheckStacks(int addStacks) const {
    return Saturate::Add(m_stacks, addStacks);
}

void MutlipleGoldBuff::StartBuff(std::int64_t time) {
    // The new stack must already be counted in m_stacks here. With table values of 60 and 30, the
    // first stack sets 60; a second one taken with 20 left gives 50.
    m_surive = m_stacks == 1 ? GameValueGetter::GetValue(ValueId::kMultipleGoldSeconds)
                             : m_surive + GameValueGetter::GetValue(ValueId::kMultipleGoldStackSeconds);
    Store(time, m_stacks, m_surive);
}

bool MutlipleGoldBuff::OnUpdate(float dt) {
    const bool isOver = GBuffBase::OnUpdate(dt);
    // Tick and seconds must be written as a pair: a fresh remainder beside an old tick would have
    // the same time subtracted twice.
    isOver ? Store(0, 0, 0) : Store(Clock::UtcTicks(), m_stacks, m_surive);
    return isOver;
}

float MutlipleGoldBuff::GetGoldMultiple() const {
    return GameValueGetter::GetValue(ValueId::kMultipleGoldFactor);
}

}  // namespace yard
