/*
 * Looks up tuning numbers by id in the value table, either leniently or with an error for a
 * missing row. Three of them are read together at the first call for any one and then kept, so the
 * table has to be loaded before that.
 */
#include "gamedata/tables/GameValueGetter.h"

#include "core/helpers/Saturate.h"
#include "gamedata/tables/Configs.h"

namespace yard::GameValueGetter {
namespace {

// A missing row arrives as -1 and so takes the fallback, as does a stored 0.
float PositiveOr(int id, float fallback) {
    const float value = GetValue(id);
    return value > 0 ? value : fallback;
}

struct CachedValues {
    float moveStopDistance = PositiveOr(ValueId::kMoveStopDistance, 0.1f);
    float flyHigher = PositiveOr(ValueId::kFlyHigher, 1);
    float buildingGameSpeed = PositiveOr(ValueId::kBuildingGameSpeed, 1);
};

}  // namespace

float GetValue(int id) {
    const ValueConfig* row = ValueConfigManager::instance().GetConfig(id);
    return row ? row->value : -1;
}

float Require(int id) {
    return ValueConfigManager::instance().Require(id).value;
}

int RequireInt(int id) {
    return Saturate::ToInt(Require(id));
}

float MOVE_STOP_DISTANCE() {
    return Service<CachedValues>().moveStopDistance;
}

float FLY_HIGHER() {
    return Service<CachedValues>().flyHigher;
}

float& BUILDING_GAME_SPEED() {
    return Service<CachedValues>().buildingGameSpeed;
}

}  // namespace yard::GameValueGetter
