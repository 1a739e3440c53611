// Eases a rotation towards its target, and snaps to it once the headings all but agree.
#pragma once

#include <optional>

#include "engine/system/Math.h"

namespace yard {

/// `speed` is the share of the remaining turn that is made in a second.
class SmoothRotater {
public:
    /// Looks along `dir`, without pitch or roll.
    static Quat calcQuaternion(Vec3 dir);
    /// Nothing when the point is too near to have a direction.
    static std::optional<Vec3> DirectionTo(Vec3 from, Vec3 point);
    /// The difference of the two yaws in degrees, not wrapped.
    static float YawGap(Quat a, Quat b) { return glm::abs(ToEuler(a).y - ToEuler(b).y); }

    // These answer the target.
    Quat TurnTo(Quat rotation, float speed);
    Quat TurnTo(float angleY, float speed) { return TurnTo(FromEuler({0, angleY, 0}), speed); }
    Quat LookAt(Vec3 dir, float speed) { return TurnTo(calcQuaternion(dir), speed); }
    // These stop the turning, and answer the rotation for the caller to take.
    Quat TurnToImmidite(float angleY);
    Quat LookAtImmidite(Vec3 dir);

    Quat OnUpdate(Quat ori, float deltaTime);
    void Stop() { m_isRotating = false; }
    bool isRotating() const { return m_isRotating; }

    float turnThreshold = 1;

private:
    Quat m_turnTo{kNoRotation};
    float m_angleSpeed = 0;
    bool m_isRotating = false;
};

}  // namespace yard
