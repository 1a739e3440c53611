/*
 * Turns and steps the object once a frame; each waypoint that the move agent takes calls back into
 * `LookAt`, which starts the turn that the following frames ease.
 */
#include "building/entity/TestCharacter.h"

#include "engine/system/Time.h"

namespace yard {

Quat TestCharacter::LookAt(Vec3 pos, bool immediate) {
    const auto direction = SmoothRotater::DirectionTo(Object().Position(), pos);
    // Too near to have a direction: a turn under way goes on untouched.
    if (!direction) return kNoRotation;
    const Quat target =
        immediate ? m_smoothRotater.LookAtImmidite(*direction) : m_smoothRotater.LookAt(*direction, angleSpeed);
    if (immediate) Object().SetRotation(target);
    return target;
}

void TestCharacter::OnFrame() {
    SceneObject& self = Object();
    const float dt = Time::Delta();
    if (m_smoothRotater.isRotating()) self.SetRotation(m_smoothRotater.OnUpdate(self.Rotation(), dt));
    if (m_moveAgent.isMoving()) self.SetPosition(m_moveAgent.OnUpdate(self.Position(), dt, speed));
    // The countdown pauses during a walk but is not refilled, so the stands before and after a
    // second route add up.
    if (!m_moveAgent.isMoving() && (surive -= dt) <= 0) self.Destroy();
}

}  // namespace yard
