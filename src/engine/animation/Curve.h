// Shapes of change over time: the standard eases, and curves drawn through keys.
#pragma once

#include <vector>

#include "engine/system/Math.h"

namespace yard {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1.
float Eased(Ease ease, float t);

/// A cubic through its keys that holds the first and last value outside them.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : m_keys{{0, 0, 1, 1}, {1, 1, 1, 1}} {}
    /// Keys in order of time.
    explicit Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {}
    /// A close fit of `ease`, for fields that want a curve.
    Curve(Ease ease);
    /// Through (time, value) points, level at both ends and at every peak.
    static Curve Smooth(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

}  // namespace yard
