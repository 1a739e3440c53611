#include "Shell.h"

#include <algorithm>
#include <random>

namespace yard {
namespace {

constexpr Cell kAbove(0, 1, 0);
/// Where a slope falls after no, one, two and three quarter turns.
constexpr std::array<Cell, 4> kSides{{{0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}}};

struct Fit {
    BrickShape shape;
    int quarterTurns = 0;
};

/// A roof cell under the open sky falls towards its open sides.
Fit FitRoof(const Plan& plan, Cell cell) {
    const auto isOpen = [&](int side) { return !plan.cells.contains(cell + kSides[side % 4]); };
    const auto risesBehind = [&](int side) { return plan.cells.contains(cell - kSides[side % 4] + kAbove); };
    if (plan.cells.contains(cell + kAbove)) return {BrickShape::Cube};
    if (isOpen(0) && isOpen(2)) return {isOpen(1) && isOpen(3) ? BrickShape::Peak : BrickShape::Ridge};
    if (isOpen(1) && isOpen(3)) return {BrickShape::Ridge, 1};
    for (int side = 0; side < 4; ++side) {
        if (!isOpen(side) || !isOpen(side + 1)) continue;
        // At the end of a gable the roof goes on rising in one direction only.
        if (risesBehind(side) == risesBehind(side + 1)) return {BrickShape::Hip, side};
        return {BrickShape::Slope, risesBehind(side) ? side : (side + 1) % 4};
    }
    for (int side = 0; side < 4; ++side) {
        if (isOpen(side)) return {BrickShape::Slope, side};
    }
    return {BrickShape::Cube};
}

Fit FitOf(const Plan& plan, Cell cell) {
    const BrickShape shape = plan.cells.at(cell).shape;
    return shape == BrickShape::Slope ? FitRoof(plan, cell) : Fit{shape};
}

/// Whether the neighbour in that direction hides the whole side of the cell.
bool IsCovered(const Plan& plan, Cell cell, Cell direction) {
    const Cell neighbour = cell + direction;
    if (!plan.cells.contains(neighbour)) return neighbour.y < 0;
    const Fit fit = FitOf(plan, neighbour);
    switch (fit.shape) {
        case BrickShape::Cube:
        case BrickShape::Window: return true;
        case BrickShape::Loose:  // is carried off, and bares what lies behind it
        case BrickShape::Pole:
        case BrickShape::Ball: return false;
        case BrickShape::Slope: return direction == kAbove || direction == kSides[fit.quarterTurns];
        default: return direction == kAbove;
    }
}

bool IsHidden(const Plan& plan, Cell cell) {
    const auto isCovered = [&](Cell direction) { return IsCovered(plan, cell, direction); };
    return isCovered(kAbove) && isCovered(-kAbove) && std::ranges::all_of(kSides, isCovered);
}

bool IsUnderOverhang(const Plan& plan, Cell cell) {
    return plan.cells.contains(cell + kAbove) && std::ranges::all_of(kSides, [&](Cell side) {
               return plan.cells.contains(cell + side) || plan.cells.contains(cell + side + kAbove);
           });
}

/// Within each layer, goes on to the nearest cell left: workers fly from one brick to the next.
void OrderForLaying(std::vector<Cell>& cells) {
    for (auto next = cells.begin() + 1; next < cells.end(); ++next) {
        const auto layerEnd = std::find_if(next, cells.end(), [&](Cell cell) { return cell.y != next->y; });
        const auto distance = [last = next[-1]](Cell cell) { return SqrLength(Vec3(cell - last)); };
        std::iter_swap(next, std::ranges::min_element(next, layerEnd, {}, distance));
    }
}

}  // namespace

Shell::Shell(const Plan& plan) : cellSize(plan.cellSize) {
    std::vector<Cell> cells;
    Cell least = plan.cells.begin()->first, most = least;
    for (const auto& [cell, brick] : plan.cells) {
        least = glm::min(least, cell);
        most = glm::max(most, cell);
        if (!IsHidden(plan, cell)) cells.push_back(cell);
    }
    OrderForLaying(cells);

    const Vec3 half = Vec3(most - least + 1) * (cellSize / 2);
    bounds = {-half.x, half.z, half.x, -half.z};
    const Vec3 origin((least.x + most.x) / 2.0f, -0.5f, (least.z + most.z) / 2.0f);
    std::mt19937 dice;
    for (const Cell cell : cells) {
        const Fit fit = FitOf(plan, cell);
        const int shade = IsUnderOverhang(plan, cell) ? kShadowedBrick : int(dice() % kShadowedBrick);
        bricks.push_back({{fit.shape, plan.cells.at(cell).color, shade},
                          (Vec3(cell) - origin) * cellSize,
                          fit.quarterTurns * 90.0f});
    }
}

}  // namespace yard
