/*
 * Draws numbers and points from one 64-bit state that each call of Bits moves on, so the order and
 * number of draws decide every later result.
 */
#include "engine/system/Random.h"

#include <cmath>

#include "engine/system/Service.h"

namespace yard {

// SplitMix64: the standard distributions differ between library versions, and a saved play script must not.
std::uint64_t RandomSource::Bits() {
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Int(int min, int max) {
    if (max <= min) return min;
    // In 64 bits even the full int range has a span that fits.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float RandomSource::Float(float min, float max) {
    constexpr int kMantissaBits = 24;
    // A float holds 24 bits exactly, so the quotient stays below 1.
    return min + (max - min) * (static_cast<float>(Bits() >> (64 - kMantissaBits)) / (1 << kMantissaBits));
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Float(0, 2 * kPi);
    // The root keeps the density even: a draw of 0.25 gives radius 0.5, which encloses a quarter
    // of the area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Float());
}

Vec3 RandomSource::OnUnitSphere() {
    const float angle = Float(0, 2 * kPi);
    // Equal slices of z cover equal areas of a sphere.
    const float z = Float(-1, 1);
    return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

RandomSource& Random::Source() {
    return Service<RandomSource>();
}

}  // namespace yard
