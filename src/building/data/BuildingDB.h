// Loads the buildings' model and script files, each once a run.
#pragma once

#include <map>

#include "building/data/BuildingData.h"
#include "building/data/BuildingScriptData.h"
#include "core/access/Singleton.h"

namespace yard {

/// A missing or malformed file is logged and answered with null; the next request tries again.
class BuildingDB : public Singleton<BuildingDB> {
public:
    const BuildingData* GetBuildingData(std::string_view name);
    /// Not constant: a character that keeps its height levels the route it is given.
    BuildingScriptData* GetBuildingScriptData(std::string_view name);
    /// The model of a row of the building table; null also when there is no such row.
    const BuildingData* GetModelOfBuilding(int buildingID);

private:
    std::map<std::string, BuildingData, std::less<>> m_nameToData;
    std::map<std::string, BuildingScriptData, std::less<>> m_nameToScriptData;
};

}  // namespace yard
