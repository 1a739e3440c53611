/*
 * Keeps the list of workers, whose NPCs belong to `NPCManager`, and applies levels and shared
 * buffs to them. Each shared buff has an entry here with a delayed task for its end, apart from
 * the countdown in every worker's own buff manager. That entry is what lets a worker created later
 * receive the buff with the time it has left.
 */
#include "building/npc/WorkerManager.h"

#include "building/save/BuildingSaveDataGetter.h"
#include "core/GameEngine.h"
#include "core/events/GlobalEventDispatcher.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"

namespace yard {
namespace {

void AddLevel(NPC& worker, int level, float sign) {
    // A level without a row adds nothing; a sign of -1 takes a level's values back.
    if (const auto* row = Worker_attrlvConfigManager::instance().GetConfig(level)) worker.AddToBases(*row, sign);
}

}  // namespace

NPC* WorkerManager::CreateWorker(Vec3 position, float angleY, WorkerStart initState, Vec3 workerAssembly,
                                 Route& getBrikePath, const Route& workerPatrol) {
    if (!sharedContext.workerPatrol) sharedContext.workerPatrol = &workerPatrol;
    NPC* worker =
        m_npcMgr.CreateNpc(GameValueGetter::RequireInt(ValueId::kWorkerNpcId), position, angleY, {},
                           ComplexParamManager::GetParam(workerAssembly, &getBrikePath, initState), &sharedContext);
    if (!worker) return nullptr;
    m_workers.push_back(worker);
    AddLevel(*worker, BuildingRecord().workerAttrLv, 1);
    _GiveRunningBuffs(*worker);
    return worker;
}

void WorkerManager::RemoveAWorker() {
    if (m_workers.empty()) return;
    // The worker leaves the list at once while its NPC lives on until the update ends, so
    // `WorkerCount` drops immediately.
    m_npcMgr.DestoryNpc(m_workers.back()->ID(), false);
    m_workers.pop_back();
}

void WorkerManager::RemoveAllWorker() {
    for (const Ref<NPC>& worker : std::exchange(m_workers, {})) m_npcMgr.DestoryNpc(worker.Get());
}

void WorkerManager::Reset() {
    // The workers were given the address of `sharedContext`, so they are destroyed, without
    // deferral, before it is reset.
    RemoveAllWorker();
    sharedContext.reset();
    // A task left running would later call `_onBuffTickOver`, and could end a buff of the same id
    // that was given after the reset.
    for (const auto& [id, buff] : std::exchange(_buffData, {})) Hub().delayTaskMgr.RemoveTask(buff.taskID);
}

int WorkerManager::GetWorkerCapacity() const {
    const auto* row = Worker_countlvConfigManager::instance().GetConfig(BuildingRecord().workerCntLv);
    return row ? row->workers : 0;
}

void WorkerManager::OnWorkerAttrLvUp(int fromLv, int toLv) {
    for (const Ref<NPC>& worker : m_workers) {
        // The old level is taken off first because levels add to the bases; without this the
        // worker would hold both.
        AddLevel(*worker, fromLv, -1);
        AddLevel(*worker, toLv, 1);
    }
}

void WorkerManager::AddBuffToWorker(int id, float duration) {
    const NpcbuffConfig& row = NpcbuffConfigManager::instance().Require(id);
    for (const Ref<NPC>& worker : m_workers) worker->BuffMgr().AddBuff(id, duration);

    const float seconds = duration < 0 ? row.duration : duration;
    DelayTaskManager& tasks = Hub().delayTaskMgr;
    // The entry is made even when there are no workers, so `HasBuff` is true and workers who come
    // later get the buff.
    WorkerBuffData& buff = _buffData[id];
    tasks.RemoveTask(buff.taskID);
    // Task id 0 marks a buff without an end, which is what a duration of 0 seconds gives.
    buff.taskID = seconds > 0 ? tasks.DoItDelayBySecond({this, &WorkerManager::_onBuffTickOver}, seconds, id) : 0;
}

void WorkerManager::_GiveRunningBuffs(NPC& worker) const {
    for (const auto& [id, buff] : _buffData) {
        const float left = Hub().delayTaskMgr.GetTaskSuriveSecond(buff.taskID);
        // For a buff of 30 seconds given 12 seconds ago, a new worker gets 18. It starts with one
        // stack, however many the others have.
        if (buff.isInfinite() || left > 0) worker.BuffMgr().AddBuff(id, left);
    }
}

void WorkerManager::_onBuffTickOver(int buffID) {
    // Only a buff that still has its entry announces its end.
    if (_buffData.erase(buffID) == 0) return;
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_WorkerBuffTimeOut, buffID);
}

}  // namespace yard
