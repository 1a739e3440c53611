// Makes, ticks and pools the NPCs of a building scene.
#pragma once

#include <map>
#include <set>

#include "building/npc/NPC.h"
#include "core/access/IDAllocer.h"
#include "core/pools/StackObjPool.h"

namespace yard {

class NPCManager : public UpdateObjectManager {
public:
    /// An empty `ai` is the row's. Null, after an error entry, when the npc table lacks `tid`.
    NPC* CreateNpc(int tid, Vec3 position, float dirY, const std::string& ai, ComplexParamPtr aiParam,
                   IAIContext* sharedContext = nullptr);
    NPC* GetNpc(int id) const;
    /// Unless `immediate`, at the end of the update: an NPC may be asking for its own end.
    void DestoryNpc(int id, bool immediate);
    void DestoryNpc(const NPC* npc);
    void ReleaseAll();
    void OnUpdate(float deltaTime) override;

private:
    static constexpr int kFirstID = 50'000;
    static constexpr std::size_t kMaxPooled = 20;

    std::map<int, std::unique_ptr<NPC>> m_npc;
    IDAllocer_Int32 m_idAllocer{kFirstID};
    StackObjPool<NPC> m_npcPool{kMaxPooled};
    std::set<int> _npcToDestory;
};

}  // namespace yard
