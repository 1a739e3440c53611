/*
 * Divides the ground into cells one unit wide, records the greatest height seen in each, and picks
 * random cells to return as points on the surface.
 */
#include "building/site/BuildingGrid.h"

#include <cmath>

#include "core/helpers/Saturate.h"
#include "engine/system/Random.h"

namespace yard {
namespace {

int CellAt(float distanceFromEdge, int cellCount) {
    // A distance of 2.3 gives cell 2, and so does exactly 3. At 0 or less the result is raised to
    // 0, and beyond the far edge it is the last cell.
    return std::max(0, std::min(Saturate::ToInt(std::ceil(distanceFromEdge) - 1), cellCount - 1));
}

}  // namespace

void BuildingGrid::InitCellGrid(Vec4 bound) {
    m_startPos = {bound.x, 0, bound.y};
    m_cellNumW = Saturate::ToInt(std::ceil(std::abs(bound.z - bound.x)));
    m_cellNumH = Saturate::ToInt(std::ceil(std::abs(bound.w - bound.y)));
    m_cells.clear();
}

void BuildingGrid::UpdateCellY(const SceneObject& go) {
    const Vec3 at = go.Position();
    float& height = m_cells[{CellAt(at.x - m_startPos.x, m_cellNumW), CellAt(m_startPos.z - at.z, m_cellNumH)}];
    // A new cell starts at 0, so its height never falls below the ground.
    height = std::max(height, at.y);
}

void BuildingGrid::GetRandomPoints(std::vector<Vec3>& ret, int count) const {
    if (m_cellNumW == 0 || m_cellNumH == 0) return;
    for (int i = 0; i < count; ++i) {
        const int column = Random::Int(0, m_cellNumW);
        const int row = Random::Int(0, m_cellNumH);
        // Looked up with find, as indexing would add an entry for every empty cell drawn.
        const auto cell = m_cells.find({column, row});
        ret.push_back(m_startPos + Vec3(column + 0.5f, cell == m_cells.end() ? 0 : cell->second, -(row + 0.5f)));
    }
}

}  // namespace yard
