// A building's model: its elements in the order in which they are built.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Math.h"

namespace yard {

/// Placed relative to the building's root.
struct BuildingElem {
    std::uint16_t prefabIdx = 0;
    Vec3 position{0};
    Vec3 rotation{0};
    float scale = 1;
};

struct BuildingData {
    /// Reads the bytes of a model file; throws when they are malformed.
    static BuildingData Parse(std::string_view file);

    int totalElem() const { return static_cast<int>(elemList.size()); }

    std::vector<std::string> prefabPaths;
    std::vector<BuildingElem> elemList;
    /// The footprint: left, top, right, bottom, where top is the greater z.
    Vec4 bounds{0};
};

namespace BuildingDataUtil {

inline const std::string& GetElemPrefab(const BuildingData& data, const BuildingElem& elem) {
    return data.prefabPaths.at(elem.prefabIdx);
}

/// Null outside the model.
inline const BuildingElem* GetBuildingElem(const BuildingData& data, int idx) {
    return idx >= 0 && idx < data.totalElem() ? &data.elemList[idx] : nullptr;
}

}  // namespace BuildingDataUtil
}  // namespace yard
