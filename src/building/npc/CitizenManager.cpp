/*
 * Gives each script entry a timer and makes an npc when it runs out. The timer is then gone until
 * `e_DestroyCitizenNpc` reports the npc's end, which removes it and starts a new timer. Timers
 * point into the caller's vector, so it must neither move nor shrink before `OnLeaveScene`.
 */
#include "building/npc/CitizenManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "engine/system/Random.h"

namespace yard {

void CitizenManager::OnEnterScene(std::vector<CitizenStaticData>& entries, NPCManager& npcMgr) {
    GlobalEventDispatcher::instance().addEventListener(GlobalEvents::e_DestroyCitizenNpc,
                                                       {this, &CitizenManager::_OnDestroyCitizen});
    m_npcMgr = &npcMgr;
    for (CitizenStaticData& entry : entries) m_timers.push_back({&entry, entry.delay});
}

void CitizenManager::OnUpdate(float dt) {
    for (auto i = std::ssize(m_timers) - 1; i >= 0; --i) {
        if ((m_timers[i].delay -= dt) > 0) continue;
        // Taken before the erase, which destroys the timer; the entry itself lives in the script.
        CitizenStaticData& entry = *m_timers[i].st;
        m_timers.erase(m_timers.begin() + i);
        _CreateCitizen(entry);
    }
}

void CitizenManager::OnLeaveScene() {
    // Leaving without having entered, or leaving twice, does nothing.
    if (!m_npcMgr) return;
    GlobalEventDispatcher::instance().removeEventListener(GlobalEvents::e_DestroyCitizenNpc,
                                                          {this, &CitizenManager::_OnDestroyCitizen});
    m_npcMgr = nullptr;
    m_timers.clear();
}

void CitizenManager::_CreateCitizen(CitizenStaticData& st) {
    // Its timer is already gone, so an entry without ids is not tried again.
    if (st.tid.empty()) return;
    const int tid = st.tid[Random::Int(0, static_cast<int>(st.tid.size()))];
    // The npc starts at the first patrol point, so an entry with ids needs at least one.
    m_npcMgr->CreateNpc(tid, st.patrol.front(), 0, st.ai, ComplexParamManager::GetParam(&st));
}

void CitizenManager::_OnDestroyCitizen(const ComplexParamBase* param) {
    const auto& ended = param->As<int, CitizenStaticData*>();
    m_npcMgr->DestoryNpc(ended.p1, false);
    // With a `delay` of 2 and a `delta` of 5, the first comes after 2 seconds, and each later one
    // 5 seconds after its forerunner's end.
    m_timers.push_back({ended.p2, ended.p2->delta});
}

}  // namespace yard
