/*
 * Builds and takes apart rotations and placements on top of glm, with defined answers where glm
 * would divide by zero. The direction-based functions rely on Normalized, which answers zero for a
 * vector too short to have a direction, and test for that zero.
 */
#include "engine/system/Math.h"

#include <cmath>

namespace yard {
namespace {

constexpr float kShortestDirection = 1e-5f;

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise such as -0.00001 becomes 0 here instead of almost 360. The inputs lie within
    // half a turn, so adding 360 once is enough: -90 becomes 270.
    if (std::abs(degrees) < 1e-4f) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor turns first: z, then x, then y.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, for which asin gives no number.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = WrapDegrees(std::asin(sinX));
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    if (std::abs(sinX) > 0.999999f) return {x, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // With up along z, another up is chosen. For z = (0, 1, 0) it is (0, 0, -1), which gives x =
    // (1, 0, 0); looking straight down gives the same x.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? -z.y * kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat4 axes = glm::mat4_cast(rotation);
    return {axes[0] * scale.x, axes[1] * scale.y, axes[2] * scale.z, Vec4(position, 1)};
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : Vec3(0);
}

Vec2 Normalized(Vec2 v) {
    return Normalized(Vec3(v, 0));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The test for 0 prevents a division by zero when maxDistance is negative.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

}  // namespace yard
