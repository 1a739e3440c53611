// An upright rectangle on the ground plane, and where a line crosses its border.
#pragma once

#include <vector>

#include "engine/system/Math.h"

namespace yard {

class AABB2D {
public:
    /// Left, top, right, bottom; top is the greater z.
    void SetBounds(Vec4 bounds) { _bounds = bounds; }
    float left() const { return _bounds.x; }
    float top() const { return _bounds.y; }
    float right() const { return _bounds.z; }
    float bottom() const { return _bounds.w; }

    /// Fills `hits` with the crossings of the segment, seen from above: at height 0, the nearest to `src` first.
    bool Raycast(Vec3 src, Vec3 dest, std::vector<Vec3>& hits) const;

private:
    Vec4 _bounds{0};
};

}  // namespace yard
