// The numbered tuning values.
#pragma once

#include "gamedata/tables/ValueId.h"

namespace yard::GameValueGetter {

/// -1 when the table has no such row.
float GetValue(int id);
/// Throws an `Error` naming the table and the id when there is no such row.
float Require(int id);
/// `Require`, truncated toward zero.
int RequireInt(int id);

// Read once; a row that is missing or not above 0 leaves a default.
float MOVE_STOP_DISTANCE();
float FLY_HIGHER();
/// The console may overwrite it for the rest of the run.
float& BUILDING_GAME_SPEED();

}  // namespace yard::GameValueGetter
