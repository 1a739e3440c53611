// Vectors, rotations and colours. Space is left-handed: x right, y up, z into the screen.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace yard {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha, each 0 to 1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};

/// A colour written as 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

struct Ray {
    Vec3 origin{0};
    Vec3 direction{kForward};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool operator==(const Rect&) const = default;
};

/// Empty where the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// Degrees about each axis, applied z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points z along `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Scales, then turns, then moves.
Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale);

/// Unlike glm's, answers zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}

inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Stops at both ends; `glm::mix` is the form that does not.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

}  // namespace yard
