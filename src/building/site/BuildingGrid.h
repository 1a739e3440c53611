// How high the building stands over each square unit of the ground, for effects that play on its surface.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

/// Its coordinates are the world's, so a building should stand unturned at the origin.
class BuildingGrid {
public:
    /// Left, top, right, bottom.
    void InitCellGrid(Vec4 bound);
    void UpdateCellY(const SceneObject& go);
    /// Appends the centres of random cells, each at its height.
    void GetRandomPoints(std::vector<Vec3>& ret, int count) const;

private:
    /// The top left corner; columns run towards +x and rows towards -z.
    Vec3 m_startPos{0};
    int m_cellNumW = 0;
    int m_cellNumH = 0;
    /// By column and row, and only where something stands: a file's bounds decide no allocation.
    std::map<std::pair<int, int>, float> m_cells;
};

}  // namespace yard
