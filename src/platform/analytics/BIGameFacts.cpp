// The one place where analytics calls upward into the games.
#include "platform/analytics/BIGameFacts.h"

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
    // TODO: fill from PlayerLvManager, BuildingManager, BuildingGameData and BuildingSaveDataGetter.
    return {};
}

BilliardsFacts BilliardsFacts::Read() {
    // TODO: fill from GameDataMgr's billiardsCaster, which may be empty.
    return {};
}

}  // namespace yard
