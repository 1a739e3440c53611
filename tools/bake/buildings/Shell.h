// The bricks of a plan that can be seen from outside, in the order in which they are laid.
#pragma once

#include "Plan.h"

namespace yard {

struct LaidBrick {
    Brick brick;
    /// Its middle, in scene units.
    Vec3 position{0};
    /// Clockwise from above, in degrees.
    float yaw = 0;
};

struct Shell {
    /// Centres the footprint on the origin.
    explicit Shell(const Plan& plan);

    float Height() const { return bricks.back().position.y + cellSize / 2; }

    float cellSize;
    /// Layer by layer from the ground, each brick near the one before it.
    std::vector<LaidBrick> bricks;
    /// Left, top, right, bottom, as in a model file.
    Vec4 bounds{0};
};

}  // namespace yard
