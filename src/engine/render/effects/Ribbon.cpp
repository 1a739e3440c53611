/*
 * Builds a band two triangles wide per segment, turned to the camera, from knots in world space.
 * Lines and trails hand in their knots in order, and the whole band goes to the painter as one
 * batch without a texture of its own.
 */
#include "engine/render/effects/Ribbon.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace yard {

void Ribbon::_DrawBand(Painter& painter, std::span<const Knot> knots) const {
    if (knots.size() < 2 || !SharedMaterial()) return;
    const Camera& camera = painter.GetCamera();
    Geometry band;
    for (Index i = 0; i < knots.size(); ++i) {
        const auto [position, along] = knots[i];
        const Vec3 before = knots[i == 0 ? 0 : i - 1].position;
        // An end knot stands in for its missing neighbour, so its heading comes from its one
        // segment.
        const Vec3 after = knots[std::min<std::size_t>(i + 1, knots.size() - 1)].position;
        const Vec3 heading = Normalized(position - before) + Normalized(after - position);
        const Vec3 sight = camera.isOrthographic ? camera.Object().Forward() : position - camera.Object().Position();
        // Perpendicular to both the view and the heading, which turns the band's face to the
        // camera.
        const Vec3 side = Normalized(glm::cross(sight, heading)) * _WidthAt(along) / 2.0f;
        band.vertices.push_back({position - side, {along, 0}, _ColorAt(along)});
        band.vertices.push_back({position + side, {along, 1}, _ColorAt(along)});
        const Index low = 2 * i;
        // The second knot has low = 2 and adds the triangles 0, 1, 3 and 0, 3, 2.
        if (i > 0) band.indices.insert(band.indices.end(), {low - 2, low - 1, low + 1, low - 2, low + 1, low});
    }
    painter.Triangles(band.vertices, band.indices, nullptr, SharedMaterial().get());
}

}  // namespace yard
