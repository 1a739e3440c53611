// An upright box in space.
#pragma once

#include <limits>

#include "engine/system/Math.h"

namespace yard {

/// Starts out empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The upright box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 center = matrix * Vec4(Center(), 1);
        const Vec3 reach = glm::mat3(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2])) * Size() * 0.5f;
        return {center - reach, center + reach};
    }

    /// False when the box lies wholly beyond one side of what `toClipSpace` shows.
    bool IsInView(const Mat4& toClipSpace) const {
        if (IsEmpty()) return false;
        const Mat4 rows = glm::transpose(toClipSpace);
        for (int axis = 0; axis < 3; ++axis) {
            for (const Vec4 plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
                const float reach = glm::dot(glm::abs(Vec3(plane)), Size()) / 2;
                if (glm::dot(plane, Vec4(Center(), 1)) + reach < 0) return false;
            }
        }
        return true;
    }
};

}  // namespace yard
