// The workers of a building scene, and the buffs that are given to all of them, also to those who come later.
#pragma once

#include <map>

#include "building/ai/AIWorker.h"
#include "building/npc/NPCManager.h"

namespace yard {

class WorkerManager : public Tracked {
public:
    explicit WorkerManager(NPCManager& npcMgr) : m_npcMgr(npcMgr) {}

    /// The routes must outlast the worker; all workers patrol the first one's.
    NPC* CreateWorker(Vec3 position, float angleY, WorkerStart initState, Vec3 workerAssembly, Route& getBrikePath,
                      const Route& workerPatrol);
    /// The newest, at the end of the NPCs' update.
    void RemoveAWorker();
    void RemoveAllWorker();
    /// No workers and no buffs.
    void Reset();

    /// The oldest first.
    const std::vector<Ref<NPC>>& Workers() const { return m_workers; }
    int WorkerCount() const { return static_cast<int>(m_workers.size()); }
    /// How many the record's count level allows.
    int GetWorkerCapacity() const;
    void OnWorkerAttrLvUp(int fromLv, int toLv);
    /// A negative `duration` is the row's.
    void AddBuffToWorker(int id, float duration);
    bool HasBuff(int buffID) const { return _buffData.contains(buffID); }
    /// The console's hook; there is nothing to tell yet.
    void Log4GM() const {}

private:
    struct WorkerBuffData {
        bool isInfinite() const { return taskID == 0; }

        /// The delayed task that ends it.
        int taskID = 0;
    };

    void _GiveRunningBuffs(NPC& worker) const;
    void _onBuffTickOver(int buffID);

    NPCManager& m_npcMgr;
    std::vector<Ref<NPC>> m_workers;
    WorkerSharedContext sharedContext;
    std::map<int, WorkerBuffData> _buffData;
};

}  // namespace yard
