/*
 * Calculates rotations, bearings, curves, intersections and motion, and also creates template
 * copies and debug lines in the scene. Two senses of turning meet here: the matrix rotation counts
 * counter-clockwise, while bearings grow clockwise. TurnToward gives its sign for the first, so
 * the bearing version subtracts it. Flat points put their y on the scene's z.
 */
#include "core/helpers/Utils.h"

#include <algorithm>

#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"

namespace yard::Utils {
namespace {

constexpr float kFullTurn = 360;

// Positive when b lies counter-clockwise of a, negative when clockwise, 0 when they are parallel
// or opposite.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Parallel and exactly opposite vectors have a cross product of 0 and so turn clockwise.
float TurnToward(Vec2 from, Vec2 to, float angle) {
    return Cross(from, to) > 0 ? angle : -angle;
}

// The object stays until told otherwise, so a caller must arrange its destruction, as both drawing
// functions do.
SceneObject& MakeDebugLine(std::vector<Vec3> points, Color color) {
    auto& line = SceneObject::Create("DebugLine").Add<LineRenderer>();
    line.points = std::move(points);
    line.tint = color;
    return line.Object();
}

}  // namespace

Vec2 RoateVector2ByMatrix(Vec2 vector2, float angle) {
    const float cosine = std::cos(glm::radians(angle));
    const float sine = std::sin(glm::radians(angle));
    return {cosine * vector2.x - sine * vector2.y, sine * vector2.x + cosine * vector2.y};
}

Vec2 RoateVectorToVectorByMatrix(Vec2 from, Vec2 to, float angle) {
    return RoateVector2ByMatrix(from, TurnToward(from, to, angle));
}

// From (1, 0), bearing 90, by 30 toward (0, 1): the turn is +30, so the new bearing is 60, about
// (0.87, 0.5). The length of `from` is lost.
Vec2 RoateVectorToVector(Vec2 from, Vec2 to, float angle) {
    return ConvertDegreeToVector2(ConvertVector2ToDegree(from) - TurnToward(from, to, angle));
}

// The curve is 0 at both ends and peaks half way: distance 10 and height 2 give 2 - 0.5 = 1.5 at x
// = 2.5. x is not clamped, so outside the throw a positive height gives values below 0.
float GetParabolaY(float distance, float height, float x) {
    if (distance <= 0) return 0;
    const float k = 4 * height;
    return k / distance * x - k / (distance * distance) * x * x;
}

Vec3 ConvertVector2ToVector3(Vec2 src) {
    constexpr float kHeight = 0.25f;
    return {src.x, kHeight, src.y};
}

float ConvertVector2ToDegree(Vec2 src) {
    return ConvertVector2ToDegree(src.x, src.y);
}

float ConvertVector2ToDegree(float x, float y) {
    // The arguments are swapped on purpose, which makes +y the zero bearing: (-1, 0) gives -90,
    // then 270. atan2 stays within half a turn either way, so a single correction is enough.
    return NormalizeDegree(glm::degrees(std::atan2(x, y)));
}

Vec2 ConvertDegreeToVector2(float degree) {
    return {std::sin(glm::radians(degree)), std::cos(glm::radians(degree))};
}

float NormalizeDegree(float src) {
    if (src < 0) return src + kFullTurn;
    return src >= kFullTurn ? src - kFullTurn : src;
}

int GetQuadrant(Vec2 pos) {
    if (pos.x == 0 || pos.y == 0) return 0;
    if (pos.y > 0) return pos.x > 0 ? 1 : 2;
    return pos.x < 0 ? 3 : 4;
}

// Starts at p0 for t = 0 and ends at p3 for t = 1; p1 and p2 only pull the curve toward them.
Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Neither vector needs unit length, but the line must not run parallel to the plane, as the
// divisor is then 0. Normal (0, 1, 0) through the origin and direction (0, -1, 0) from (2, 5, 3)
// give the factor 5 and the point (2, 0, 3).
Vec3 CalPlaneLineIntersectPoint(Vec3 planeVector, Vec3 planePoint, Vec3 lineVector, Vec3 linePoint) {
    return linePoint + lineVector * (glm::dot(planeVector, planePoint - linePoint) / glm::dot(planeVector, lineVector));
}

Vec2 GetIntersection(Vec2 lineFirstStar, Vec2 lineFirstEnd, Vec2 lineSecondStar, Vec2 lineSecondEnd) {
    const Vec2 first = lineFirstEnd - lineFirstStar;
    const Vec2 second = lineSecondEnd - lineSecondStar;
    if (Cross(first, second) == 0) return Vec2(0);
    // The quotient is how far along the first line they meet: (0, 0)-(2, 2) and (0, 2)-(2, 0) give
    // -4 / -8 = 0.5, so (1, 1).
    return lineFirstStar + first * (Cross(lineSecondStar - lineFirstStar, second) / Cross(first, second));
}

float GetV0(float s, float t, float Vt) {
    return (2 * s - Vt) / t;
}

float GetA(float s, float t, float Vt) {
    return Vt / t - (2 * s - Vt) / (t * t);
}

float GetS(float V0, float t, float a) {
    return V0 * t + a * t * t / 2;
}

float GetMax(std::span<const float> srcList) {
    return srcList.empty() ? 0 : std::ranges::max(srcList);
}

SceneObject* Instantiate(const TemplatePtr& pfb) {
    if (pfb) return &pfb->Instantiate();
    Log::Error("your want to instantiate the pfb,but the pfb is null,Core.Utils.Instantiate!");
    return nullptr;
}

SceneObject* Instantiate(const TemplatePtr& pfb, Vec3 pos, Quat rot) {
    SceneObject* copy = Instantiate(pfb);
    if (copy) {
        copy->SetPosition(pos);
        copy->SetRotation(rot);
    }
    return copy;
}

void DebugDrawRect(Vec3 point0, Vec3 point1, Vec3 point2, Vec3 point3, Color color) {
    // The first corner is repeated to close the outline.
    MakeDebugLine({point0, point1, point2, point3, point0}, color).Destroy();
}

void DebugLine(Vec2 posFrom, Vec2 posTo, Color color) {
    MakeDebugLine({{posFrom.x, 0, posFrom.y}, {posTo.x, 0, posTo.y}}, color).DestroyAfter(1);
}

}  // namespace yard::Utils
