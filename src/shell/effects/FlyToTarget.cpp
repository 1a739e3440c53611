/*
 * Builds a path of points from the object's place to the target and runs it as one tween that
 * moves, turns and scales the object together. Fly stops any earlier flight, has _BuildPath fill
 * the path and choose circle or swerve, turns the nose along the first leg and starts the
 * sequence. When that completes, _Arrive plays the sound, restores the rotation and calls back.
 */
#include "shell/effects/FlyToTarget.h"

#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/system/Random.h"
#include "shell/AudioMgr.h"

namespace yard {
namespace {

constexpr int kCurveResolution = 10;
constexpr float kSwellShare = 0.75f;
constexpr float kCircleStepDegrees = 5;
// Steps 0 to 71 at 5 degrees end at 355, one step short of a full turn.
constexpr int kLastCircleStep = 71;
/// The circle is left once the nose points this nearly at the target.
constexpr float kLeaveDegrees = 15;
constexpr float kLeastRadius = 0.1f;

bool CoinFlip() {
    return Random::Int(-1, 1) == -1;
}

}  // namespace

void FlyToTarget::Fly(const SceneObject& target, std::function<void()> callback) {
    Stop();
    m_copleteCallback = std::move(callback);
    _BuildPath(target.Position());
    // Index 1 exists because both ways of building put at least one point between start and goal.
    _Head(m_listPath[1] - m_listPath[0]);

    // The path type is not handed to the tween; the resolution is what differs. The circle is
    // already a chain of short straight legs, so 1 is enough.
    const int resolution = m_pathType == PathType::Linear ? 1 : kCurveResolution;
    // `last` lives in the lambda and starts at the path's first point, so each call heads along
    // the move made since the call before.
    const auto faceAhead = [this, last = m_listPath[0]](float) mutable {
        _Head(Object().Position() - std::exchange(last, Object().Position()));
    };
    // The three parts share m_animTime: at 1.2 seconds the object swells for 0.9 and shrinks back
    // to 1 for 0.3.
    m_flight = Tweens::Sequence(*this)
                   .Append(Tweens::Path(Object(), m_listPath, m_animTime, resolution).SetEase(Ease::InCubic))
                   .Join(Tweens::Progress(*this, m_animTime, faceAhead))
                   .Join(Tweens::Sequence(*this)
                             .Append(Tweens::Scale(Object(), Vec3(m_scale), kSwellShare * m_animTime))
                             .Append(Tweens::Scale(Object(), Vec3(1), (1 - kSwellShare) * m_animTime)))
                   .OnComplete([this] { _Arrive(); });
}

void FlyToTarget::Stop() {
    if (!m_flight) return;
    m_flight->Kill();
    // A killed flight leaves the object turned and swollen midway, so both are put back; the
    // position stays.
    Object().SetLocalEuler(m_initRotate);
    Object().SetLocalScale(1);
}

void FlyToTarget::_BuildPath(Vec3 goal) {
    const Vec3 start = Object().Position();
    m_listPath = {start};
    m_animTime = Random::Float(m_minTime, m_maxTime);
    glm::distance(start, goal) <= m_roundRange || CoinFlip() ? _AddCircle(start, goal) : _AddSwerve(start, goal);
    m_listPath.push_back(goal);
}

void FlyToTarget::_AddCircle(Vec3 start, Vec3 goal) {
    m_pathType = PathType::Linear;
    const float distance = glm::distance(Vec2(start), Vec2(goal));
    // The target's distance caps the radius: at 1 the radius is 1, at 3 it is m_radius. A distance
    // of 0.1 or less would make a circle too small to see, so m_radius serves there too.
    const float radius = distance < m_radius && distance > kLeastRadius ? distance : m_radius;
    const float turn = goal.x < start.x ? -kCircleStepDegrees : kCircleStepDegrees;
    for (int i = 0; i <= kLastCircleStep; ++i) {
        const float degrees = Object().LocalEuler().z + turn * static_cast<float>(i);
        const Vec3 previous = m_listPath.back();
        const Vec3 point(Vec2(start + Normalized(AngleAxis(degrees, kForward) * start) * radius), start.z);
        m_listPath.push_back(point);
        const float alignment = glm::dot(Normalized(point - previous), Normalized(goal - previous));
        // Step 0 leads from the start out to the circle, so only later legs are judged. If none
        // points within 15 degrees of the goal, all 72 points stay in the path.
        if (i >= 1 && alignment > std::cos(glm::radians(kLeaveDegrees))) return;
    }
}

void FlyToTarget::_AddSwerve(Vec3 start, Vec3 goal) {
    m_pathType = PathType::CatmullRom;
    const Vec3 way = goal - start;
    const float side = CoinFlip() ? -1 : 1;
    const float along = Random::Float(0.25f, 0.75f);
    const float aside = Random::Float(0.25f, 0.5f);
    // The second vector is `way` turned a quarter in the plane. For a way of (4, 0), along 0.5,
    // aside 0.25 and side 1, the point lies at start + (2, -1).
    m_listPath.push_back(start + way * along + Vec3(way.y, -way.x, 0) * aside * side);
}

void FlyToTarget::_Head(Vec3 direction) {
    const Vec2 heading = Normalized(Vec2(direction));
    // Without movement there is no heading, and the rotation is left as it was.
    if (heading != Vec2(0)) Object().SetEuler({0, 0, glm::degrees(std::atan2(heading.y, heading.x))});
}

void FlyToTarget::_Arrive() {
    AudioMgr::instance().PlayGameAudio(AudioAssetName::Broken);
    Object().SetLocalEuler(m_initRotate);
    // The member is emptied before the call, so a callback that starts the next flight keeps the
    // callback it sets.
    if (const auto callback = std::exchange(m_copleteCallback, {})) callback();
}

}  // namespace yard
