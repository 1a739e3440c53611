/*
 * Evaluates eases by table lookup and curves as cubics between neighbouring keys. An ease can be
 * turned into a curve by sampling its values and slopes, and a list of points by choosing a slope
 * for each; Evaluate treats both alike.
 */
#include "engine/animation/Curve.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/easing.hpp>

namespace yard {

float Eased(Ease ease, float t) {
    using Function = float (*)(const float&);
    // clang-format off
    static constexpr Function kFunctions[] = {
        glm::linearInterpolation<float>,
        glm::sineEaseIn<float>,      glm::sineEaseOut<float>,      glm::sineEaseInOut<float>,
        glm::quadraticEaseIn<float>, glm::quadraticEaseOut<float>, glm::quadraticEaseInOut<float>,
        glm::cubicEaseIn<float>,     glm::cubicEaseOut<float>,     glm::cubicEaseInOut<float>,
        glm::quarticEaseIn<float>,   glm::quarticEaseOut<float>,   glm::quarticEaseInOut<float>,
        glm::circularEaseIn<float>,  glm::circularEaseOut<float>,  glm::circularEaseInOut<float>,
        glm::backEaseIn<float>,      glm::backEaseOut<float>,      glm::backEaseInOut<float>,
        glm::elasticEaseIn<float>,   glm::elasticEaseOut<float>,   glm::elasticEaseInOut<float>,
        glm::bounceEaseIn<float>,    glm::bounceEaseOut<float>,    glm::bounceEaseInOut<float>,
    };
    // clang-format on
    if (!(t > 0)) return 0;
    // The enum value is the index, so the table must keep the order of Ease. The negated test
    // before this also sends NaN to 0.
    return t >= 1 ? 1 : kFunctions[static_cast<int>(ease)](t);
}

Curve::Curve(Ease ease) {
    constexpr int kSegments = 32;
    // A quarter of a segment, 1/128, is the distance over which slopes are measured.
    constexpr float kNudge = 0.25f / kSegments;
    for (int i = 0; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        const float value = Eased(ease, t);
        // The slopes before and after a key are measured apart, so a corner, as in a bounce, stays
        // sharp.
        m_keys.push_back(
            {t, value, (value - Eased(ease, t - kNudge)) / kNudge, (Eased(ease, t + kNudge) - value) / kNudge});
    }
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        float tangent = 0;
        if (i > 0 && i + 1 < points.size()) {
            const Vec2 before = points[i] - points[i - 1];
            const Vec2 after = points[i + 1] - points[i];
            // The slope is zero unless both neighbours lie in the same direction of travel. For
            // (0, 0), (1, 1), (3, 2) the middle one is (1 + 1) / (1 + 2), or 2/3.
            if (before.y * after.y > 0) tangent = (before.y + after.y) / (before.x + after.x);
        }
        keys.push_back({points[i].x, points[i].y, tangent, tangent});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    const auto to = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (to == m_keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == m_keys.end()) return from->value;

    // Above zero, since `to` is strictly later than `time`; two keys at one time make a jump.
    const float span = to->time - from->time;
    const float t = (time - from->time) / span;
    const float rest = 1 - t;
    // A Hermite cubic, with slopes scaled by the span because t runs from 0 to 1. The default
    // curve at 0.5 gives 0.125 + 0.375 = 0.5.
    return rest * rest * ((1 + 2 * t) * from->value + t * span * from->outTangent) +
           t * t * ((3 - 2 * t) * to->value - rest * span * to->inTangent);
}

}  // namespace yard
