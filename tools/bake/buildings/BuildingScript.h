// Writes a building's script: the routes across its lot, and camera views that fit the building as it rises.
#pragma once

#include "Shell.h"

namespace yard {

/// JSON, as `BuildingScriptData::Parse` reads it.
std::string ScriptOf(const Shell& shell);

}  // namespace yard
