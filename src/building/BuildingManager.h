// The order of the worlds and their buildings, and the ways into and out of a building's scene.
#pragma once

#include <vector>

#include "core/access/Singleton.h"
#include "gamedata/MainGameTypeDefine.h"

namespace yard {

struct BuildingConfig;

/// "Next", "previous" and "first" follow the building order: the world table's rows, and each row's `builds`.
class BuildingManager : public Singleton<BuildingManager> {
public:
    static constexpr int kNone = -1;

    /// Builds the order, and settles which building is under construction.
    void Init();

    /// The building whose scene is running or loading, else 0; not always the one under construction.
    int currentBuildingID() const { return m_currentBuildingID; }
    void setCurrentBuildingID(int id) { m_currentBuildingID = id; }

    bool isBuildingFinished(int id) const;
    void FinishBuilding(int id);
    bool IsBuildingFinishOrUnderConstruction(int id) const;
    int GetBuildingWorldID(int buildingID) const;
    /// The world of the building under construction.
    int currentWorldID() const;
    bool CheckWorldUnLock(int worldID) const;

    /// The first unfinished building of an open world, or `kNone`.
    int GetNextIDToBuildUnSafe() const;
    /// Where that is `kNone`: the last building of an open world, or else the first of all.
    int GetNextIDToBuild() const;
    // The nearest building on that side that is finished or under construction, or `kNone`.
    int GetNextUnlockBuildingID(int curID) const;
    int GetPrevUnLockBuildingID(int curID) const;
    /// An unknown building counts as before all others.
    bool isBeforeCurID(int id, int curID) const { return _Position(id) < _Position(curID); }

    bool CanChangeBuildingSceneTo(int id) const;
    /// Starts loading the building's scene behind the loading window.
    bool ChangeBuindingSceneTo(int id);
    bool EnterBuindingGame(int buildingID, MainGameTypeDefine fromGame);
    /// The caller then opens another scene.
    void Exit();

    // From 0 to 1.
    float GetBuildingBuildAmount(int id) const { return _BuildAmount(id, 0); }
    float GetBuildingBuildAmount(const BuildingConfig& config) const;
    /// Also counts what has been built since the player left.
    float GetBuildingBuildHostingAmount(int id) const;

    /// The sum of the three upgrades' current prices, which every coin reward of the game follows.
    int GetLevelUpNeedGold() const;

    /// Ascending.
    std::vector<int> m_worldIDs;
    MainGameTypeDefine m_fromGame = MainGameTypeDefine::none;

private:
    struct BuildInfo {
        int id;
        int worldID;
        bool isLocked;
    };

    void _SettleCurrentBuilding();
    int _Position(int id) const;
    int _NearestUnlocked(int curID, int step) const;
    float _BuildAmount(int id, int pendingElements) const;

    std::vector<BuildInfo> m_buildingInfos;
    int m_currentBuildingID = 0;
};

}  // namespace yard
