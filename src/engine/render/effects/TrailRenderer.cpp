/*
 * Drops marks behind the moving object and draws them as a band. OnLateFrame removes expired marks
 * at the back and adds new ones at the front, so age rises through the deque.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"

namespace yard {

TrailRenderer::TrailRenderer() {
    widthAlong = {1, 0};
    colorAlong = {kWhite, WithAlpha(kWhite, 0)};
}

void TrailRenderer::Draw(Painter& painter) {
    std::vector<Knot> knots;
    // Spaces marks by count, not distance: five give 0, 0.25, 0.5, 0.75 and 1. The floor of 1
    // covers a single mark.
    for (const Mark& mark : m_marks)
        knots.push_back({mark.position, float(knots.size()) / std::max(m_marks.size() - 1.0f, 1.0f)});
    // Keeps the band attached to the object between two marks.
    if (isEmitting && !knots.empty()) knots.front().position = Object().Position();
    _DrawBand(painter, knots);
}

std::optional<Bounds> TrailRenderer::WorldBounds() const {
    return m_marks.size() < 2 ? std::optional(Bounds()) : std::nullopt;
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    while (!m_marks.empty() && Time::Now() - m_marks.back().time > lifetime) m_marks.pop_back();
    const Vec3 position = Object().Position();
    if (isEmitting && (m_marks.empty() || glm::distance(position, m_marks.front().position) > minDistance)) {
        m_marks.push_front({position, Time::Now()});
    }
}

}  // namespace yard
