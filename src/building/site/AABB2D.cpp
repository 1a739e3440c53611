/*
 * Cuts a segment with the four border lines of a rectangle and keeps the cuts that lie on both,
 * sorted by distance from the start.
 */
#include "building/site/AABB2D.h"

#include <algorithm>

namespace yard {

bool AABB2D::Raycast(Vec3 src, Vec3 dest, std::vector<Vec3>& hits) const {
    const Vec2 from{src.x, src.z};
    const Vec2 to{dest.x, dest.z};
    const Rect area{{left(), bottom()}, {right(), top()}};
    const auto distance = [&](Vec3 hit) { return glm::abs(hit.x - src.x) + glm::abs(hit.z - src.z); };
    const auto cross = [&](int axis, float border) {
        // A segment parallel to this border would divide by zero below.
        if (from[axis] == to[axis]) return;
        // From x 0 to x 10, a border at 4 gives a share of 0.4; outside 0 to 1 the cut is beyond
        // the segment's ends.
        const float share = (border - from[axis]) / (to[axis] - from[axis]);
        Vec2 point = from + (to - from) * share;
        // Set exactly, so that rounding cannot put the point just outside `area`.
        point[axis] = border;
        const Vec3 hit{point.x, 0, point.y};
        // A segment through a corner meets two borders at one point, which is kept once.
        if (share < 0 || share > 1 || !area.Contains(point) || std::ranges::count(hits, hit) > 0) return;
        hits.insert(std::ranges::upper_bound(hits, distance(hit), {}, distance), hit);
    };
    hits.clear();
    cross(0, left());
    cross(0, right());
    cross(1, top());
    cross(1, bottom());
    return !hits.empty();
}

}  // namespace yard
