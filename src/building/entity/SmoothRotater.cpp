#include "building/entity/SmoothRotater.h"

#include "gamedata/tables/GameValueGetter.h"

namespace yard {

namespace {

/// As a sine: about a twentieth of a degree.
constexpr float kSamePitch = 0.001f;

}  // namespace

Quat SmoothRotater::calcQuaternion(Vec3 dir) {
    return FromEuler({0, ToEuler(LookRotation(dir)).y, 0});
}

std::optional<Vec3> SmoothRotater::DirectionTo(Vec3 from, Vec3 point) {
    if (SqrLength(point - from) < GameValueGetter::MOVE_STOP_DISTANCE()) return std::nullopt;
    return Normalized(point - from);
}

Quat SmoothRotater::TurnTo(Quat rotation, float speed) {
    m_angleSpeed = speed;
    m_isRotating = true;
    return m_turnTo = rotation;
}

Quat SmoothRotater::TurnToImmidite(float angleY) {
    Stop();
    return FromEuler({0, angleY, 0});
}

Quat SmoothRotater::LookAtImmidite(Vec3 dir) {
    Stop();
    return calcQuaternion(dir);
}

Quat SmoothRotater::OnUpdate(Quat ori, float deltaTime) {
    if (!m_isRotating) return ori;
    // The pitch counts too, or a camera that only tilts would jump to its new view.
    const bool isTilting = glm::distance((ori * kForward).y, (m_turnTo * kForward).y) > kSamePitch;
    if (isTilting || YawGap(ori, m_turnTo) > turnThreshold)
        return glm::slerp(ori, m_turnTo, Clamp01(m_angleSpeed * deltaTime));
    Stop();
    return m_turnTo;
}

}  // namespace yard
