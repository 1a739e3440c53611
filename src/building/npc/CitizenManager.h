// Keeps the passing cars coming: one for each entry of the script, again and again.
#pragma once

#include "building/npc/NPCManager.h"

namespace yard {

class CitizenManager : public Tracked {
public:
    void OnEnterScene(std::vector<CitizenStaticData>& entries, NPCManager& npcMgr);
    void OnUpdate(float dt);
    void OnLeaveScene();

private:
    struct CitizenCreateDelayTimer {
        CitizenStaticData* st;
        float delay;
    };

    void _CreateCitizen(CitizenStaticData& st);
    void _OnDestroyCitizen(const ComplexParamBase* param);

    NPCManager* m_npcMgr = nullptr;
    std::vector<CitizenCreateDelayTimer> m_timers;
};

}  // namespace yard
