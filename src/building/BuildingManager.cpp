/*
 * Keeps the order of all buildings, settles which one is under construction, and switches between
 * building scenes. `Init` flattens the world table into `m_buildingInfos`, and the questions about
 * next, previous and position walk that list. What is finished and how far the current building
 * has come is read from `BuildingGameData`. A switch releases the running scene, records the new
 * id and loads in the background, and `OnSceneLoaded` then creates the looper that runs the visit.
 */
#include "building/BuildingManager.h"

#include "building/BuildingGameLooper.h"
#include "building/data/BuildingDB.h"
#include "building/economy/BuildingHosting.h"
#include "building/economy/UpgradeTrack.h"
#include "building/save/BuildingGameData.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "shell/AudioMgr.h"
#include "shell/app/SceneSwitcher.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

void OnLoadingProgress(float progress) {
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_SetLoadingProgress, progress);
}

// The loading window closes after the looper has been added to the scene, so it covers the scene
// until then.
void OnSceneLoaded() {
    SceneObject::Create("BuildingGameLooper").Add<BuildingGameLooper>();
    WindowMgr::instance().CloseUI(WindowAssetName::LoadingUI);
}

// Does nothing outside a building scene. The looper disables itself on release, so the later
// signal that the scene unloads doesn't release it twice.
void ReleaseRunningScene() {
    if (auto* looper = FindComponent<BuildingGameLooper>()) looper->Release();
}

}  // namespace

// Can be run again, as both lists are cleared first. `m_buildingInfos` keeps the table's order
// while `m_worldIDs` is sorted. The list must be complete before the current building is settled,
// which may look for the next one in it.
void BuildingManager::Init() {
    m_buildingInfos.clear();
    m_worldIDs.clear();
    for (const BuildingworldConfig& world : BuildingworldConfigManager::instance().Rows()) {
        for (const int id : world.builds) m_buildingInfos.push_back({id, world.id, world.locked});
        m_worldIDs.push_back(world.id);
    }
    std::ranges::sort(m_worldIDs);
    _SettleCurrentBuilding();
}

// Repairs the saved state against the present tables. No id yet means the first building; an
// unknown or finished one is replaced by the next to build.
void BuildingManager::_SettleCurrentBuilding() {
    auto& progress = BuildingGameData::instance();
    int id = progress.curLvID();
    if (id <= 0 && !m_buildingInfos.empty()) id = m_buildingInfos.front().id;
    const bool isKnown = BuildingConfigManager::instance().GetConfig(id);
    // The elements of a building that is gone say nothing about the next one.
    if (!isKnown || progress.curProgress() < 0) progress.setCurProgress(0);
    progress.setCurLvID(!isKnown || isBuildingFinished(id) ? GetNextIDToBuild() : id);

    if (progress.curProgress() == 0) return;
    if (const BuildingData* model = BuildingDB::instance().GetModelOfBuilding(progress.curLvID())) {
        // A model may have fewer elements than were saved: 250 of a model with 200 becomes 200.
        // Without a model the progress stays as it is.
        progress.setCurProgress(std::min(progress.curProgress(), model->totalElem()));
    }
}

bool BuildingManager::isBuildingFinished(int id) const {
    return BuildingGameData::instance().isBuildingFinished(id);
}

void BuildingManager::FinishBuilding(int id) {
    BuildingGameData::instance().FinishBuilding(id);
}

bool BuildingManager::IsBuildingFinishOrUnderConstruction(int id) const {
    return isBuildingFinished(id) || id == BuildingGameData::instance().curLvID();
}

int BuildingManager::GetBuildingWorldID(int buildingID) const {
    const int position = _Position(buildingID);
    return position == kNone ? kNone : m_buildingInfos[position].worldID;
}

int BuildingManager::currentWorldID() const {
    return GetBuildingWorldID(BuildingGameData::instance().curLvID());
}

// An open world needs both: the table must not lock it, and at least one of its buildings must be
// finished or under construction. A world that the player has not reached yet therefore counts as
// locked.
bool BuildingManager::CheckWorldUnLock(int worldID) const {
    const BuildingworldConfig* world = BuildingworldConfigManager::instance().GetConfig(worldID);
    return world && !world->locked &&
           std::ranges::any_of(world->builds, [this](int id) { return IsBuildingFinishOrUnderConstruction(id); });
}

int BuildingManager::GetNextIDToBuildUnSafe() const {
    for (const BuildInfo& info : m_buildingInfos) {
        if (!info.isLocked && !isBuildingFinished(info.id)) return info.id;
    }
    return kNone;
}

// Gives an id even when everything open is built. With 1 and 2 in an open world and 3 in a locked
// one, it returns 2 once 1 is finished, and still 2 when both are. `kNone` is left for an empty
// list.
int BuildingManager::GetNextIDToBuild() const {
    if (const int next = GetNextIDToBuildUnSafe(); next != kNone) return next;
    for (const BuildInfo& info : std::views::reverse(m_buildingInfos)) {
        if (!info.isLocked) return info.id;
    }
    return m_buildingInfos.empty() ? kNone : m_buildingInfos.front().id;
}

int BuildingManager::GetNextUnlockBuildingID(int curID) const {
    return _NearestUnlocked(curID, 1);
}

int BuildingManager::GetPrevUnLockBuildingID(int curID) const {
    return _NearestUnlocked(curID, -1);
}

// Steps away from `curID`, which is itself not considered, until the list ends. In the order 11,
// 12, 13 with 11 finished and 12 under construction, step 1 from 11 gives 12, and step 1 from 12
// gives `kNone`.
int BuildingManager::_NearestUnlocked(int curID, int step) const {
    const int start = _Position(curID);
    if (start == kNone) return kNone;
    for (int i = start + step; i >= 0 && i < std::ssize(m_buildingInfos); i += step) {
        if (IsBuildingFinishOrUnderConstruction(m_buildingInfos[i].id)) return m_buildingInfos[i].id;
    }
    return kNone;
}

int BuildingManager::_Position(int id) const {
    const auto found = std::ranges::find(m_buildingInfos, id, &BuildInfo::id);
    return found == m_buildingInfos.end() ? kNone : static_cast<int>(found - m_buildingInfos.begin());
}

bool BuildingManager::CanChangeBuildingSceneTo(int id) const {
    return id != m_currentBuildingID && BuildingConfigManager::instance().GetConfig(id);
}

// True means that loading has started, not that it is done. Refused while another load runs or
// when the building is already the current one.
bool BuildingManager::ChangeBuindingSceneTo(int id) {
    if (!CanChangeBuildingSceneTo(id) || SceneSwitcher::Instance().state() == LoadState::e_loading) return false;
    WindowMgr::instance().OpenUI(WindowAssetName::LoadingUI);
    ReleaseRunningScene();
    // After the release, because leaving the old building sets the current id to 0. The check at
    // the top has made sure that the row exists for `Require`.
    m_currentBuildingID = id;
    const std::string& scene = BuildingConfigManager::instance().Require(id).scene;
    SceneSwitcher::Instance().AsyncLoadScene(scene, OnSceneLoaded, OnLoadingProgress);
    return true;
}

bool BuildingManager::EnterBuindingGame(int buildingID, MainGameTypeDefine fromGame) {
    GameDataMgr::instance().setGameLocation(MainGameTypeDefine::e_Home);
    GlobalGameData& shared = GameDataMgr::instance().gameData();
    shared.setNewBuildingUser(Saturate::Add(shared.newBuildingUser(), 1));
    if (!ChangeBuindingSceneTo(buildingID)) return false;
    // Kept from the earlier entry when the change is refused.
    m_fromGame = fromGame;
    return true;
}

void BuildingManager::Exit() {
    ReleaseRunningScene();
    AudioMgr::instance().StopBGM();
}

float BuildingManager::GetBuildingBuildAmount(const BuildingConfig& config) const {
    return GetBuildingBuildAmount(config.id);
}

float BuildingManager::GetBuildingBuildHostingAmount(int id) const {
    return _BuildAmount(id, BuildingHosting::instance().GetHostingAdd(id));
}

// Just the building under construction has a partial amount; others are 1 or 0. With 200 elements,
// 50 built and 30 pending give 0.4, while 150 and 80 give 1.15, clamped to 1. A model without
// elements returns 0 before the division.
float BuildingManager::_BuildAmount(int id, int pendingElements) const {
    if (isBuildingFinished(id)) return 1;
    const auto& progress = BuildingGameData::instance();
    const BuildingData* model = id == progress.curLvID() ? BuildingDB::instance().GetModelOfBuilding(id) : nullptr;
    if (!model || model->totalElem() == 0) return 0;
    return Clamp01(static_cast<float>(progress.curProgress() + pendingElements) /
                   static_cast<float>(model->totalElem()));
}

int BuildingManager::GetLevelUpNeedGold() const {
    int sum = 0;
    // Saturating, so high prices can't overflow the sum into a negative one.
    for (const UpgradeTrack& track : UpgradeTrack::All()) sum = Saturate::Add(sum, track.gold);
    return sum;
}

}  // namespace yard
