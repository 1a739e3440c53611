// Shared helpers for geometry and motion. Angles are degrees; a bearing runs from +y toward +x.
#pragma once

#include <span>
#include <vector>

#include "core/helpers/RandomHelper.h"
#include "engine/resources/Template.h"
#include "engine/system/Math.h"

namespace yard::Utils {

/// Counter-clockwise about the origin.
Vec2 RoateVector2ByMatrix(Vec2 vector2, float angle);
/// Turns `from` by the whole `angle` toward `to`, even past it.
Vec2 RoateVectorToVectorByMatrix(Vec2 from, Vec2 to, float angle);
/// The same turn, answered as a unit vector.
Vec2 RoateVectorToVector(Vec2 from, Vec2 to, float angle);
/// The height at `x` of a throw that lands `distance` away and peaks at `height`.
float GetParabolaY(float distance, float height, float x);

Vec3 ConvertVector2ToVector3(Vec2 src);
float ConvertVector2ToDegree(Vec2 src);
float ConvertVector2ToDegree(float x, float y);
Vec2 ConvertDegreeToVector2(float degree);
/// Adds or takes one turn at most.
float NormalizeDegree(float src);
/// 1 to 4 counter-clockwise from the upper right; 0 on an axis.
int GetQuadrant(Vec2 pos);
Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
Vec3 CalPlaneLineIntersectPoint(Vec3 planeVector, Vec3 planePoint, Vec3 lineVector, Vec3 linePoint);
/// Of the two endless lines; the origin when they are parallel.
Vec2 GetIntersection(Vec2 lineFirstStar, Vec2 lineFirstEnd, Vec2 lineSecondStar, Vec2 lineSecondEnd);

float GetV0(float s, float t, float Vt);
float GetA(float s, float t, float Vt);
float GetS(float V0, float t, float a);
/// 0 for an empty list.
float GetMax(std::span<const float> srcList);

/// Null, after an error entry, without a template.
SceneObject* Instantiate(const TemplatePtr& pfb);
SceneObject* Instantiate(const TemplatePtr& pfb, Vec3 pos, Quat rot);

/// Shown for one frame.
void DebugDrawRect(Vec3 point0, Vec3 point1, Vec3 point2, Vec3 point3, Color color);
/// On the ground, for a second.
void DebugLine(Vec2 posFrom, Vec2 posTo, Color color);

template <class T>
void RandomSort(std::vector<T>& srcList) {
    const int count = static_cast<int>(srcList.size());
    for (T& item : srcList) std::swap(item, srcList[RandomHelper::Range(0, count, "defaut")]);
}

}  // namespace yard::Utils
