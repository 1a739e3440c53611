// Reads a building plan into the cells that it fills. The language is described in assets/buildings/README.md.
#pragma once

#include <filesystem>
#include <map>
#include <tuple>

#include "content/building/world/Bricks.h"

namespace yard {

using Cell = glm::ivec3;

struct LowestFirst {
    bool operator()(Cell a, Cell b) const { return std::tie(a.y, a.z, a.x) < std::tie(b.y, b.z, b.x); }
};

struct Plan {
    /// Throws, naming the file and the line, when the plan cannot be read.
    static Plan Read(const std::filesystem::path& file);

    float cellSize = kBrickSize;
    /// Solid throughout. `BrickShape::Slope` marks a roof cell whose real shape is still to be chosen.
    std::map<Cell, Brick, LowestFirst> cells;
};

}  // namespace yard
