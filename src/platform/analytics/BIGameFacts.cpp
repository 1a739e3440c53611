// The one place where analytics calls upward into the games.
#include "platform/analytics/BIGameFacts.h"

#include "building/BuildingManager.h"
#include "building/save/BuildingSaveDataGetter.h"
#include "core/helpers/EnumName.h"
#include "gamedata/GameDataMgr.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/billiards/BilliardsCaster.h"
#include "games/hex/HexGameDataMgr.h"

namespace yard {

// Gathers one snapshot from three places: the ball game's data, its analytics counters and its
// save. All values are copied out, so the result does not follow later changes.
BallFacts BallFacts::Read() {
    const BallGamDataMgr& data = BallGamDataMgr::instance();
    const BallBIData& counters = data.ballBiData();
    // Designated initialisers must stand in the order in which the header declares the fields; a
    // new field goes to the same place in both. As for `maxBallBias`, a target ball of 11 and a
    // highest ball of 9 give 2.
    return {.stage = data.lockBallConfigId(),
            .level = BallSave().level(),
            .spawnBallAll = counters.m_spawnBallAll,
            .spawnBallStage = counters.m_spawnBallStage,
            .startTime = counters.m_startTime,
            .startLevelTime = counters.m_startLevelTime,
            .ironBallUses = counters.m_useIronBallTimes,
            .wildBallUses = counters.m_useWildBallTimes,
            .planeBallUses = counters.m_usePlaneBallTimes,
            .maxBallBias = data.unlockBallId() - data.maxBallId(),
            .totalPlaneCnt = BallSave().totalPlaneCnt(),
            .lastPlaneType = std::string(EnumName(BallSave().lastPlaneType()))};
}

// Comes wholly from the hex game's manager. The two start times are plain members there, the rest
// are calls.
HexFacts HexFacts::Read() {
    const HexGameDataMgr& data = HexGameDataMgr::instance();
    return {.stage = data.GameLevel(),
            .scoreLevel = data.ScoreLevel(),
            .allPlacedCount = data.HexAllPlacedChessCount(),
            .stagePlacedCount = data.HexStagePlacedChessCount(),
            .hammerUses = data.HexHummerUseCount(),
            .refreshUses = data.HexRefreshUseCount(),
            .flyUses = data.HexFlyUseCount(),
            .stageStartTime = data.HexGameLevelStartTime,
            .scoreLevelStartTime = data.HexScoreLevelStartTime};
}

// The building on show comes from the manager, the one under construction from the save record, so
// the two ids can differ.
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
    const BilliardsCaster* caster = GameDataMgr::instance().billiardsCaster.get();
    // Without a caster there is no billiards state to read; the defaults then stand, and pool
    // events report zeros instead of failing.
    if (!caster) return {};
    return {.curBarrier = caster->curBarrier,
            .curLv = caster->curLv,
            .totalShootedCount = caster->totalShootedCount,
            .curBarrierShootedCount = caster->curBarrierShootedCount,
            .bombCount = caster->BombCount(),
            .allRoundCount = caster->AllRoundCount()};
}

}  // namespace yard
