// The one place where analytics calls upward into the games.
#include "platform/analytics/BIGameFacts.h"

#include "building/BuildingManager.h"
#include "building/save/BuildingSaveDataGetter.h"

namespace yard {

BallFacts BallFacts::Read() {
    // TODO: fill from BallGamDataMgr.
    return {};
}

HexFacts HexFacts::Read() {
    // TODO: fill from HexGameDataMgr.
    return {};
}

BuildingFacts BuildingFacts::Read() {
    const BuildingSaveData& record = BuildingRecord();
    return {.playerLevel = record.playerLv,
            .shownBuilding = BuildingManager::instance().currentBuildingID(),
            .curLvID = record.currentBuildingID,
            .workerAttrLv = record.workerAttrLv,
            .workerCntLv = record.workerCntLv,
            .goldEarningLv = record.goldEarningLv};
}

BilliardsFacts BilliardsFacts::Read() {
    // TODO: fill from GameDataMgr's billiardsCaster, which may be empty.
    return {};
}

}  // namespace yard
