// The game's one random source. A seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

#include "engine/system/Math.h"

namespace yard {

/// A generator of its own, for content and test equipment that must leave the game's sequence alone.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint64_t Bits();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Int(int min, int max);
    float Float(float min = 0, float max = 1);
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

private:
    std::uint64_t m_state;
};

namespace Random {

RandomSource& Source();

inline int Int(int min, int max) {
    return Source().Int(min, max);
}

inline float Float(float min = 0, float max = 1) {
    return Source().Float(min, max);
}

}  // namespace Random
}  // namespace yard
