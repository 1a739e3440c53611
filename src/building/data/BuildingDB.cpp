/*
 * Finds a building's files by name, parses them on the first request and answers later ones from
 * memory. Models and scripts go through the same template and differ only in record type, file
 * extension and cache. A table id is first turned into a name through its config row.
 */
#include "building/data/BuildingDB.h"

#include "building/data/BuildingDefine.h"
#include "core/io/CFileSystem.h"
#include "core/io/CLog.h"
#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

// The pointer stays valid while other records are added, because a std::map does not move its
// entries.
template <class Record>
Record* Cached(std::map<std::string, Record, std::less<>>& cache, std::string_view name, std::string_view extension) {
    if (const auto found = cache.find(name); found != cache.end()) return &found->second;
    const std::string path = fmt::format("{}/{}.{}", BuildingDefine::configRelativeDir, name, extension);
    const auto file = CFileSystem::ReadBinaryFile(path);
    if (!file) return nullptr;
    try {
        // Parsing comes before the insertion, so a file that throws leaves no entry behind and can
        // be read again later.
        return &cache.emplace(name, Record::Parse(*file)).first->second;
    } catch (const std::exception& error) {
        CLog::LogError("{}: {}", path, error.what());
        return nullptr;
    }
}

}  // namespace

const BuildingData* BuildingDB::GetBuildingData(std::string_view name) {
    return Cached(m_nameToData, name, "bin");
}

BuildingScriptData* BuildingDB::GetBuildingScriptData(std::string_view name) {
    return Cached(m_nameToScriptData, name, "json");
}

const BuildingData* BuildingDB::GetModelOfBuilding(int buildingID) {
    const BuildingConfig* config = BuildingConfigManager::instance().GetConfig(buildingID);
    return config ? GetBuildingData(config->building) : nullptr;
}

}  // namespace yard
