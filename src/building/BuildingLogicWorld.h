// The rules of one visit to a building: who is called when, the worker upgrades, experience, and the finish.
#pragma once

#include "building/buffs/BuildGlobalBuffManager.h"
#include "building/camera/BuildingShow.h"
#include "building/npc/CitizenManager.h"
#include "building/npc/WorkerManager.h"
#include "building/site/BrikePile.h"
#include "building/site/Building.h"
#include "core/events/GlobalEventDispatcher.h"

namespace yard {

struct BuildingConfig;

/// Reached through `InstanceGetter<BuildingLogicWorld>`; the windows talk to it through `GlobalEvents`.
class BuildingLogicWorld : public Tracked {
public:
    /// A missing row or file is a logged error, and leaves the scene empty.
    void Enter();
    void Leave();
    void OnUpdate(float dt);
    void OnLateUpdate(float dt);
    void OnApplicationPause(bool /*pause*/) {}

    Building& building() { return m_building; }
    BrikePile& brikePile() { return m_brikePile; }
    const WorkerManager& workerManager() const { return m_workerManager; }
    BuildGlobalBuffManager& buffMgr() { return m_buffMgr; }

    bool levelReady() const { return m_levelReady; }
    /// False until a building has been entered.
    bool isBuildFinish() const;
    /// From the call of a truck until it has unloaded.
    bool dischaging() const { return m_dischaging; }
    /// The share ratio that the truck on its way was called with.
    int truckShareRatio() const { return m_truckShareRatio; }
    bool ADSuperManIsHere() const { return adSupermanID > 0; }
    bool HasWorkerBuff(int buffID) const { return m_workerManager.HasBuff(buffID); }
    int GetWorkersCount() const { return m_workerManager.WorkerCount(); }
    void LogWorkerInfo4GM() const { m_workerManager.Log4GM(); }

    /// Nobody may take from the pile while a truck is coming or unloading.
    int BrikesLeft() const { return m_dischaging ? 0 : m_brikePile.brikeLeft(); }
    /// From the pile into the worker's arms; false when it is empty.
    bool GetBrikes(NPC& worker, int cnt);
    /// False when the worker carries none.
    bool DropOneBrike(NPC& worker);
    void DropAllBrike(NPC& worker);

private:
    using Param = const ComplexParamBase*;

    std::vector<std::pair<GlobalEvents, EventHandler>> _Handlers();
    bool _LoadFiles();
    void _CreateSite();
    void _StartWork();
    void _FinishBuilding();
    void _PassWorkingTime(float dt);

    int _CallVisitor(int tid, const Route& comePath, ComplexParamPtr param);
    void _CallTruck();
    void _CallBus(int workers);
    void _CreateWorker(Vec3 position, float angleY, WorkerStart start);
    void _MatchWorkersToCapacity();

    void _OnTruckDischagedOver();
    void _OnBusDischargeOver(Param param);
    void _OnBusGetOffWorker(Param param);
    void _OnBuildingYRise(Param param) { m_show.FollowHeight(param->As<float>().p1); }
    void _OnFinishBuilding();
    void _OnCallSuperMan();
    void _OnDestoryNPC(Param param);
    void _OnWorkerCountLvUp(Param param);
    void _OnWorkerAttrLvUp(Param param);
    void _OnAddBuffToWorker(Param param);
    void _OnGoldBrike(Param param) { m_brikePile.OnGoldBrike(param->As<bool>().p1); }
    void _OnAddGlobalBuff(Param param);
    void _OnPlayEarningLevelUpGfx() { m_show.PlayEarningLevelUpGfx(m_building); }

    const BuildingConfig* m_cfg = nullptr;
    BuildingScriptData* m_buildingSD = nullptr;
    BuildGlobalBuffManager m_buffMgr;
    Building m_building{m_buffMgr};
    BrikePile m_brikePile;
    NPCManager m_npcMgr;
    WorkerManager m_workerManager{m_npcMgr};
    CitizenManager m_citizenMgr;
    BuildingShow m_show;

    float timePassAfterLastAddExp = 0;
    float m_secondsSinceSave = 0;
    // NPC ids, 0 for none. A bus counts until its last worker is off.
    int truckID = 0;
    int currentBusID = 0;
    int adSupermanID = 0;
    int m_truckShareRatio = 1;
    /// Until then no bus is called: the first one brings everybody.
    bool firstTruckDischargedFlag = false;
    bool m_dischaging = false;
    bool m_levelReady = false;
};

}  // namespace yard
