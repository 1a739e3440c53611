// All that analytics reads of each game's state. Times are readings of the game clock.
#pragma once

#include <string>

namespace yard {

struct BallFacts {
    static BallFacts Read();

    int stage = 0;
    int level = 0;
    int spawnBallAll = 0;
    int spawnBallStage = 0;
    float startTime = 0;
    float startLevelTime = 0;
    int ironBallUses = 0;
    int wildBallUses = 0;
    int planeBallUses = 0;
    /// The stage's target ball less the highest ball made.
    int maxBallBias = 0;
    int totalPlaneCnt = 0;
    std::string lastPlaneType = "None";
};

struct HexFacts {
    static HexFacts Read();

    int stage = 0;
    int scoreLevel = 0;
    int allPlacedCount = 0;
    int stagePlacedCount = 0;
    int hammerUses = 0;
    int refreshUses = 0;
    int flyUses = 0;
    float stageStartTime = 0;
    float scoreLevelStartTime = 0;
};

struct BuildingFacts {
    static BuildingFacts Read();

    int playerLevel = 0;
    /// The building on show.
    int shownBuilding = 0;
    /// The building under construction.
    int curLvID = 0;
    int workerAttrLv = 0;
    int workerCntLv = 0;
    int goldEarningLv = 0;
};

struct BilliardsFacts {
    static BilliardsFacts Read();

    int curBarrier = 0;
    int curLv = 0;
    int totalShootedCount = 0;
    int curBarrierShootedCount = 0;
    int bombCount = 0;
    int allRoundCount = 0;
};

}  // namespace yard
