/*
 * Builds NPCs from a pool, registers them by id for updates, and returns them to the pool when
 * they end. A deferred end only notes the id; `OnUpdate` carries it out after the base class has
 * updated the NPCs, so none disappears in the middle of that pass.
 */
#include "building/npc/NPCManager.h"

#include "core/io/CLog.h"
#include "gamedata/tables/Configs.h"

namespace yard {

NPC* NPCManager::CreateNpc(int tid, Vec3 position, float dirY, const std::string& ai, ComplexParamPtr aiParam,
                           IAIContext* sharedContext) {
    const NpcConfig* row = NpcConfigManager::instance().GetConfig(tid);
    if (!row) {
        CLog::LogError("npc tid {0} not find", tid);
        return nullptr;
    }
    const int id = m_idAllocer.AllocID();
    NPC& npc = *(m_npc[id] = m_npcPool.allocT());
    npc.setID(id);
    npc.setConfig(*row);
    npc.InitAttr();
    npc.CreateModel(position, dirY);
    npc.SetAI(ai.empty() ? row->ai : ai, sharedContext);
    npc.SetAIParam(std::move(aiParam));
    npc.StartAI();
    addToUpdateList(npc);
    return &npc;
}

NPC* NPCManager::GetNpc(int id) const {
    const auto found = m_npc.find(id);
    return found == m_npc.end() ? nullptr : found->second.get();
}

void NPCManager::DestoryNpc(int id, bool immediate) {
    if (!immediate) {
        // Being a set, it keeps one entry however often the same end is requested.
        _npcToDestory.insert(id);
    } else if (auto entry = m_npc.extract(id)) {
        // Has to happen before the next line moves the pointer away to the pool.
        removeFromUpdateList(*entry.mapped());
        m_npcPool.recycle(std::move(entry.mapped()));
    }
}

void NPCManager::DestoryNpc(const NPC* npc) {
    if (npc) DestoryNpc(npc->ID(), true);
}

void NPCManager::ReleaseAll() {
    while (!m_npc.empty()) DestoryNpc(m_npc.begin()->first, true);
    _npcToDestory.clear();
    clearUpdate();
}

void NPCManager::OnUpdate(float deltaTime) {
    UpdateObjectManager::OnUpdate(deltaTime);
    // The set is emptied before the loop, so a request made during it waits for the next update.
    // An id whose NPC is already gone finds no entry and does nothing.
    for (const int id : std::exchange(_npcToDestory, {})) DestoryNpc(id, true);
}

}  // namespace yard
