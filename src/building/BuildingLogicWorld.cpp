/*
 * Runs one visit to a building, from `Enter` to `Leave`. `Enter` subscribes the event handlers,
 * loads the config row and files, sets up the site, then either finishes the building, shows a
 * finished one or starts the work. After that `OnUpdate` calls trucks when the pile runs dry,
 * while trucks, buses and windows report back through `GlobalEvents`. Visitors are remembered by
 * NPC id, and those ids decide whether another may be called. `m_levelReady` holds back the ticks
 * until `Enter` has run to its end, and `Leave` undoes everything in an order that matters.
 */
#include "building/BuildingLogicWorld.h"

#include "building/BuildingManager.h"
#include "building/ai/AIBus.h"
#include "building/data/BuildingDB.h"
#include "building/economy/BuildingHosting.h"
#include "building/economy/GlobalOperater.h"
#include "building/economy/PlayerLvManager.h"
#include "building/economy/UpgradeTrack.h"
#include "building/save/BuildingGameData.h"
#include "building/save/BuildingGuideManager.h"
#include "core/GameEngine.h"
#include "core/io/CLog.h"
#include "core/pools/CollectionPool.h"
#include "engine/system/Time.h"
#include "gamedata/tables/Configs.h"
#include "platform/BISDKMgr.h"
#include "shell/AudioMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

/// What a crash may cost of a rising building.
constexpr float kSecondsBetweenSaves = 3;
constexpr float kOwnDuration = -1;
// On the worker's mount.
constexpr Vec3 kFirstCarriedBrike{0.07f, 0.02f, 0.21f};
// Added after each brick of a load: x runs 0.07, -0.13, -0.33 and so on, while y and z stay.
constexpr Vec3 kCarriedBrikeStep{-0.2f, 0, 0};

void Save() {
    BuildingSaveDataGetter::instance().Save();
}

void Raise(GlobalEvents event) {
    GlobalEventDispatcher::instance().dispatchEvent(event);
}

}  // namespace

// The one list for both subscribing and unsubscribing, so a handler added here is also removed in
// `Leave`. It is built anew on each call.
std::vector<std::pair<GlobalEvents, EventHandler>> BuildingLogicWorld::_Handlers() {
    using enum GlobalEvents;
    using Self = BuildingLogicWorld;
    return {
        {e_TruckDischagedOver, {this, &Self::_OnTruckDischagedOver}},
        {e_BusDischargeOver, {this, &Self::_OnBusDischargeOver}},
        {e_BusGetOffWorker, {this, &Self::_OnBusGetOffWorker}},
        {e_BuildingYRise, {this, &Self::_OnBuildingYRise}},
        {e_FinishBuilding, {this, &Self::_OnFinishBuilding}},
        {e_CallSuperMan, {this, &Self::_OnCallSuperMan}},
        {e_DestoryNPC, {this, &Self::_OnDestoryNPC}},
        {e_ClickBtnWorkerCountLv, {this, &Self::_OnWorkerCountLvUp}},
        {e_ClickBtnWorkerAttrLv, {this, &Self::_OnWorkerAttrLvUp}},
        {e_AddBuffToWorker, {this, &Self::_OnAddBuffToWorker}},
        {e_GoldBrike, {this, &Self::_OnGoldBrike}},
        {e_AddBuildingGlobalBuff, {this, &Self::_OnAddGlobalBuff}},
        {e_PlayEarningLevelUpGfx, {this, &Self::_OnPlayEarningLevelUpGfx}},
    };
}

// The handlers go in before the files are looked up. A failed load returns early with `m_cfg` null
// and `m_levelReady` false, and `Leave` still takes the handlers out again.
void BuildingLogicWorld::Enter() {
    BuildingRecord().hasPlayedBuildingFlag = true;
    for (const auto& [event, handler] : _Handlers()) GlobalEventDispatcher::instance().addEventListener(event, handler);
    if (!_LoadFiles()) return;
    m_show.Enter(*m_buildingSD);
    AudioMgr::instance().PlayBgMusic(AudioAssetName::BuildiingBGM);

    auto& progress = BuildingGameData::instance();
    // Kept from before the hosting and the finish below, because `_FinishBuilding` changes what
    // `isBuildFinish` answers. The later calls in this method want the new answer.
    const bool wasFinished = isBuildFinish();
    int addedWhileAway = 0;
    // Must come before `_CreateSite`, which reads the saved progress to decide how many elements
    // already stand.
    if (!wasFinished) BuildingHosting::instance().OnEnterBuildingScene(m_cfg->id, addedWhileAway);
    _CreateSite();
    // True when the last elements were added before this visit began: 200 of 200 stand, yet the
    // building isn't marked finished. The id check matters because `curProgress` belongs to the
    // building under construction alone.
    const bool finishesNow = !wasFinished && m_cfg->id == progress.curLvID() && !m_building.HasWorkToDone();
    // Not done through `_OnFinishBuilding`, as that would raise the UI event at once. Here the
    // event waits until the hosting panel has been opened.
    if (finishesNow) {
        _FinishBuilding();
        m_show.Celebrate(m_building);
    }
    isBuildFinish() ? m_show.ShowScenery(false) : _StartWork();
    // After `_StartWork`, which has to ask first whether this building is entered for the first
    // time.
    progress.VisitBuilding(m_cfg->id);

    if (addedWhileAway > 0) {
        WindowMgr::instance().OpenUI(WindowAssetName::BuildingHostingPanel, {addedWhileAway, isBuildFinish()});
    }
    if (finishesNow) Raise(GlobalEvents::e_FinishBuilding2UI);
    m_levelReady = true;
}

// `m_cfg`, `m_buildingSD` and the building's model are set once every lookup has succeeded, so a
// refusal leaves no half-loaded building behind. A null `m_cfg` is what `isBuildFinish`, `Leave`
// and `_OnCallSuperMan` test for.
bool BuildingLogicWorld::_LoadFiles() {
    const auto refuse = []<class Name>(fmt::format_string<Name> message, Name name) {
        CLog::LogError(message, std::move(name));
        return false;
    };
    const int id = BuildingManager::instance().currentBuildingID();
    const BuildingConfig* row = BuildingConfigManager::instance().GetConfig(id);
    if (!row) return refuse("building config {0} not find!", id);

    BuildingDB& files = BuildingDB::instance();
    const BuildingData* model = files.GetBuildingData(row->building);
    if (!model) return refuse("building data {0} not find!", row->building);
    BuildingScriptData* script = files.GetBuildingScriptData(row->building);
    if (!script) return refuse("building script data {0} not find!", row->building);
    m_brikePile.m_bd = files.GetBuildingData(BuildingDefine::brikePile);
    if (!m_brikePile.m_bd) return refuse("building data {0} not find!", BuildingDefine::brikePile);

    m_cfg = row;
    m_buildingSD = script;
    m_building.m_buildingData = model;
    return true;
}

void BuildingLogicWorld::_CreateSite() {
    // A finished building can't use `curProgress`: `_FinishBuilding` has set it to 0 for the next
    // one. `totalElem` needs the model that `_LoadFiles` assigned.
    const int standing = isBuildFinish() ? m_building.totalElem() : BuildingGameData::instance().curProgress();
    m_building.CreateBuilding(m_cfg->building, m_buildingSD->buildPos, m_buildingSD->buildDirY, standing);
    m_brikePile.Create(m_buildingSD->brikePos, m_buildingSD->brikeDirY);
    m_citizenMgr.OnEnterScene(m_buildingSD->citizenDatas, m_npcMgr);
    m_workerManager.Reset();
    timePassAfterLastAddExp = 0;
}

// A first visit starts with a truck and no workers; when it has unloaded, a bus brings them all.
// With a capacity of 4 and nobody there, `_MatchWorkersToCapacity` calls a bus with 4 aboard. On
// later visits the workers stand ready at the assembly point.
void BuildingLogicWorld::_StartWork() {
    const auto& guide = BuildingGuideManager::instance();
    m_brikePile.Fill(guide.BrikeShareRatio());
    if (BuildingGameData::instance().isFirstTimeEnterThisBuilding(m_cfg->id)) {
        _CallTruck();
        if (!guide.HasGuideFinished(BuildingGuideDefine::screen_speedup)) {
            BISDKMgr::instance().TraceEvent(BIEventType::Guide_Start);
        }
    } else {
        for (int left = m_workerManager.GetWorkerCapacity(); left > 0; --left) {
            _CreateWorker(m_buildingSD->workerAssembly, 0, WorkerStart::Idle);
        }
        // Stands in for the first truck: the workers are already here, so the next unloading must
        // not count them again, and a worker upgrade may send a bus at once.
        firstTruckDischargedFlag = true;
    }
    m_buffMgr.OnEnterBuildingGame();
}

// Saves first, while the state is whole, and tells the hosting which building is left before
// `m_cfg` is cleared. The workers go before the NPC manager they refer to, and the pools are
// emptied after the site, NPCs and show have let go of their objects.
void BuildingLogicWorld::Leave() {
    m_buffMgr.OnLeaveBuildingGame();
    Save();
    if (m_cfg) BuildingHosting::instance().OnLeavlBuildingScene(m_cfg->id);

    m_citizenMgr.OnLeaveScene();
    m_workerManager.Reset();
    m_npcMgr.ReleaseAll();
    m_brikePile.Release();
    m_building.Release();
    m_show.Leave();
    Hub().gameObjectPool.ReleasePool();
    Hub().m_emptyGOPool.Release();

    m_cfg = nullptr;
    m_buildingSD = nullptr;
    truckID = currentBusID = adSupermanID = 0;
    m_dischaging = firstTruckDischargedFlag = m_levelReady = false;
    for (const auto& [event, handler] : _Handlers())
        GlobalEventDispatcher::instance().removeEventListener(event, handler);
    // `ChangeBuindingSceneTo` writes the new id after this has run; the other way round, the new
    // id would be lost.
    BuildingManager::instance().setCurrentBuildingID(0);
}

void BuildingLogicWorld::OnUpdate(float dt) {
    if (!m_levelReady) return;
    m_buffMgr.OnUpdate(dt);
    m_npcMgr.OnUpdate(dt);
    m_citizenMgr.OnUpdate(dt);
    if (!isBuildFinish()) {
        // `truckID` is cleared when the truck is destroyed, not when it has unloaded, so a truck
        // still driving off holds back the next. If no truck could be created, the id is 0 and the
        // next frame tries again.
        if (m_brikePile.brikeLeft() == 0 && truckID <= 0) _CallTruck();
        _PassWorkingTime(dt);
    }
    m_show.OnUpdate();
}

void BuildingLogicWorld::OnLateUpdate(float dt) {
    if (m_levelReady) m_show.OnLateUpdate(dt);
}

void BuildingLogicWorld::_PassWorkingTime(float dt) {
    // Pays whole seconds and restarts the counter at 0: one long frame of 2.5 s pays 2.
    if ((timePassAfterLastAddExp += dt) >= 1) {
        PlayerLvManager::instance().AddExpBySecond(static_cast<int>(std::exchange(timePassAfterLastAddExp, 0)));
    }
    if ((m_secondsSinceSave += dt) >= kSecondsBetweenSaves) {
        m_secondsSinceSave = 0;
        Save();
    }
}

bool BuildingLogicWorld::isBuildFinish() const {
    return m_cfg && BuildingManager::instance().isBuildingFinished(m_cfg->id);
}

// The building must be marked finished before the next id is asked for, since `GetNextIDToBuild`
// skips finished ones and would otherwise return this one. The progress is reset because it now
// counts for the new id. Saving last stores all three changes together. `m_cfg` still points to
// the building just finished.
void BuildingLogicWorld::_FinishBuilding() {
    BISDKMgr::instance().TraceEvent(BIEventType::FinishBuild, {m_cfg->id, PlayerLvManager::instance().curPlayerLv()});
    BuildingManager::instance().FinishBuilding(m_cfg->id);
    BuildingGameData::instance().setCurLvID(BuildingManager::instance().GetNextIDToBuild());
    BuildingGameData::instance().setCurProgress(0);
    Save();
}

void BuildingLogicWorld::_OnFinishBuilding() {
    _FinishBuilding();
    m_show.Celebrate(m_building);
    m_show.ShowScenery(true);
    Raise(GlobalEvents::e_FinishBuilding2UI);
}

// The result says whether the pile gave any bricks, not whether the worker holds them: a brick
// that the mount refuses is recycled at once. The offset moves on even then.
bool BuildingLogicWorld::GetBrikes(NPC& worker, int cnt) {
    auto brikes = ListPool<C3DBrike*>::alloc();
    const bool gotAny = m_brikePile.GetBrikes(cnt, brikes);
    for (Vec3 offset = kFirstCarriedBrike; C3DBrike * brike : brikes) {
        const bool isHeld =
            worker.Entity().bindMgr().BindToMe(BuildingDefine::BRIKE_MOUNT, *brike, offset, kNoRotation, 1);
        if (!isHeld) BrikePile::RecycleBrike(*brike);
        offset += kCarriedBrikeStep;
    }
    ListPool<C3DBrike*>::recycle(std::move(brikes));
    return gotAny;
}

bool BuildingLogicWorld::DropOneBrike(NPC& worker) {
    // Backwards, so the brick bound last is dropped first. Recycling changes the list being
    // walked, hence the return right after it.
    for (const auto& [binder, mount] : std::views::reverse(worker.Entity().bindMgr().Binders())) {
        auto* brike = dynamic_cast<C3DBrike*>(binder);
        if (!brike || mount != BuildingDefine::BRIKE_MOUNT) continue;
        // Which also takes it off the worker.
        BrikePile::RecycleBrike(*brike);
        return true;
    }
    return false;
}

void BuildingLogicWorld::DropAllBrike(NPC& worker) {
    while (DropOneBrike(worker)) {
    }
}

// The visitor starts at the first point of its route, so the route must not be empty. A failed
// creation gives 0, which the id fields read as nobody.
int BuildingLogicWorld::_CallVisitor(int tid, const Route& comePath, ComplexParamPtr param) {
    const NPC* npc = m_npcMgr.CreateNpc(tid, comePath.front(), 0, {}, std::move(param));
    return npc ? npc->ID() : 0;
}

// `dischaging` is set before the truck appears, so `BrikesLeft` reports 0 from the call until
// `_OnTruckDischagedOver`. The truck gets pointers to the script's routes, not copies, so the
// script has to outlive it.
void BuildingLogicWorld::_CallTruck() {
    Route& comePath = m_buildingSD->truckComePath;
    m_truckShareRatio = BuildingGuideManager::instance().BrikeShareRatio();
    m_dischaging = true;
    truckID = _CallVisitor(BuildingDefine::TRUCK_TID, comePath,
                           ComplexParamManager::GetParam(&comePath, &m_buildingSD->truckLeavePath));
}

void BuildingLogicWorld::_CallBus(int workers) {
    Route& comePath = m_buildingSD->busComePath;
    currentBusID = _CallVisitor(m_cfg->busID > 0 ? m_cfg->busID : BuildingDefine::BUS_TID, comePath,
                                ComplexParamManager::GetParam(&comePath, &m_buildingSD->busLeavePath, workers));
}

void BuildingLogicWorld::_OnCallSuperMan() {
    if (!m_cfg || isBuildFinish() || ADSuperManIsHere()) return;
    BuildingScriptData& script = *m_buildingSD;
    adSupermanID = _CallVisitor(
        m_cfg->adSupermanID, script.adSuperManComePath,
        ComplexParamManager::GetParam(&script.adSuperManComePath, &script.adSuperManLeavePath, script.adSupermanAngle));
}

void BuildingLogicWorld::_CreateWorker(Vec3 position, float angleY, WorkerStart start) {
    BuildingScriptData& script = *m_buildingSD;
    m_workerManager.CreateWorker(position, angleY, start, script.workerAssembly, script.getBrikePath,
                                 script.workerPatrol);
}

// Sends surplus workers away, then makes up what is missing. A bus that still has workers aboard
// is topped up instead of calling a second: capacity 5, 3 on site and 1 aboard gives 2 missing, so
// `aboard` becomes 2. `std::max` keeps the number aboard from being lowered. Workers count once
// they are off the bus.
void BuildingLogicWorld::_MatchWorkersToCapacity() {
    const int capacity = m_workerManager.GetWorkerCapacity();
    while (GetWorkersCount() > capacity) m_workerManager.RemoveAWorker();
    const int missing = capacity - GetWorkersCount();
    if (const NPC* bus = m_npcMgr.GetNpc(currentBusID)) {
        int& aboard = dynamic_cast<AIBusContext&>(*bus->AIContext()).passagersCnt;
        aboard = std::max(aboard, missing);
    } else if (missing > 0) {
        _CallBus(missing);
    }
}

void BuildingLogicWorld::_OnTruckDischagedOver() {
    m_dischaging = false;
    // `exchange` lets this through for the first unloading of a visit and sets the flag in the
    // same step.
    if (!std::exchange(firstTruckDischargedFlag, true)) _MatchWorkersToCapacity();
}

void BuildingLogicWorld::_OnBusDischargeOver(Param param) {
    if (param->As<int>().p1 != currentBusID)
        return CLog::LogWarning("currentBusID is not equal to the one just discharged !");
    currentBusID = 0;
}

void BuildingLogicWorld::_OnBusGetOffWorker(Param param) {
    const auto& door = param->As<Vec3, float>();
    _CreateWorker(door.p1, door.p2, WorkerStart::GetOffBus);
}

// Clearing the id is what allows the next truck or superman. The bus needs no line here, as
// `_OnBusDischargeOver` has already cleared its id when the last worker was off.
void BuildingLogicWorld::_OnDestoryNPC(Param param) {
    const int id = param->As<int>().p1;
    m_npcMgr.DestoryNpc(id, false);
    if (id == truckID) truckID = 0;
    if (id == adSupermanID) adSupermanID = 0;
}

// The price is read before the level goes up, as it belongs to the current level. Before the first
// truck has unloaded no worker is fetched; the first bus will count the new capacity anyway.
void BuildingLogicWorld::_OnWorkerCountLvUp(Param param) {
    if (param->As<bool>().p1) GlobalOperater::AddCoin(-UpgradeTrack::WorkerCount().gold);
    ++BuildingRecord().workerCntLv;
    Save();
    if (firstTruckDischargedFlag) _MatchWorkersToCapacity();
    BISDKMgr::instance().TraceEvent(BIEventType::BuildWorkers);
    Raise(GlobalEvents::e_OnWorkerCountLvChanged);
}

void BuildingLogicWorld::_OnWorkerAttrLvUp(Param param) {
    if (param->As<bool>().p1) GlobalOperater::AddCoin(-UpgradeTrack::WorkerAttr().gold);
    int& level = BuildingRecord().workerAttrLv;
    // Gets the old and the new level, for example 3 and 4, while the record still holds 3. The
    // record follows on the next line, and both precede the save.
    m_workerManager.OnWorkerAttrLvUp(level, level + 1);
    ++level;
    Save();
    BISDKMgr::instance().TraceEvent(BIEventType::BuildSpeed);
    m_workerManager.AddBuffToWorker(BuildingDefine::workerSpeedShortBuffID, kOwnDuration);
    Raise(GlobalEvents::e_OnWorkerAttrLvChanged);
}

void BuildingLogicWorld::_OnAddBuffToWorker(Param param) {
    m_workerManager.AddBuffToWorker(param->As<int>().p1, kOwnDuration);
}

void BuildingLogicWorld::_OnAddGlobalBuff(Param param) {
    m_buffMgr.AddBuff(param->As<BUILDING_GLOBAL_BUFF_TYPE>().p1, Clock::UtcTicks(), 1, kOwnDuration);
}

}  // namespace yard
