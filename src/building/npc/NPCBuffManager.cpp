/*
 * Keeps one list entry per buff id and turns each change of its stack count into attribute changes
 * on the owner. Adding, restacking and removing all go through `_SetStacks`, which applies only
 * the difference, so a removal takes back what the stacks gave. `OnUpdate` counts timed buffs down
 * and ends them through `RemoveBuff`.
 */
#include "building/npc/NPCBuffManager.h"

#include <algorithm>

#include "building/npc/NPC.h"
#include "core/io/CLog.h"
#include "gamedata/tables/Configs.h"

namespace yard {

bool NPCBuffManager::AddBuff(int buffID, float duration) {
    const NpcbuffConfig* row = NpcbuffConfigManager::instance().GetConfig(buffID);
    if (!row) return false;
    if (duration < 0) duration = row->duration;
    if (const auto running = std::ranges::find(buffList, buffID, &Buff::id); running != buffList.end()) {
        // With 4 seconds left, adding 10 makes it 10, while adding 2 leaves 4; this also holds at
        // the stack limit.
        running->totalTime = std::max(running->totalTime, duration);
        if (running->stacks < row->max_stacks) _SetStacks(*running, running->stacks + 1);
        return true;
    }
    Buff& buff = buffList.emplace_back(Buff{row, duration > 0, duration});
    if (!row->gfx.empty()) buff.gfxID = m_owner.Entity().PlayFollowingGfx(row->gfx);
    if (!row->mat.empty()) m_owner.Entity().SetMaterial(row->mat);
    _SetStacks(buff, 1);
    return true;
}

void NPCBuffManager::RemoveBuff(int buffID) {
    const auto buff = std::ranges::find(buffList, buffID, &Buff::id);
    if (buff == buffList.end()) return;
    _SetStacks(*buff, 0);
    m_owner.Entity().StopGfx(buff->gfxID);
    if (!buff->bci->mat.empty()) m_owner.Entity().RestoreMaterial();
    buffList.erase(buff);
}

void NPCBuffManager::RemoveAllBuff() {
    while (!buffList.empty()) RemoveBuff(buffList.back().id());
}

bool NPCBuffManager::HasBuff(int buffID) const {
    return std::ranges::count(buffList, buffID, &Buff::id) > 0;
}

float NPCBuffManager::GetBuffDuration(int buffID) const {
    const auto buff = std::ranges::find(buffList, buffID, &Buff::id);
    return buff == buffList.end() ? 0 : buff->totalTime;
}

void NPCBuffManager::OnUpdate(float dt) {
    // Runs from the back because `RemoveBuff` erases from the list: the entries that move down
    // have already had their tick, so none is skipped.
    for (auto i = std::ssize(buffList) - 1; i >= 0; --i) {
        Buff& buff = buffList[i];
        if (buff.isTimed && (buff.totalTime -= dt) <= 0) RemoveBuff(buff.id());
    }
}

void NPCBuffManager::_SetStacks(Buff& buff, int stacks) {
    // Going from 1 stack to 2 gives 1, and a removal at 3 stacks gives -3.
    const auto change = static_cast<float>(stacks - std::exchange(buff.stacks, stacks));
    const NpcbuffConfig& row = *buff.bci;
    // The three columns are read side by side by index, so a row with unequal lengths changes no
    // attribute, though its stacks are still counted.
    if (row.attr.size() != row.attrParam.size() || row.attr.size() != row.addrModiType.size()) {
        return CLog::LogError("buff id {0} attr is not match with attrparam!!!", row.id);
    }
    for (std::size_t i = 0; i < row.attr.size(); ++i) {
        m_owner.IncreaseAttrValue(NPCAttr{row.attr[i]}, row.attrParam[i] * change, NPCAttrAddType{row.addrModiType[i]});
    }
}

int NPCBuffManager::Buff::id() const {
    return bci->id;
}

}  // namespace yard
