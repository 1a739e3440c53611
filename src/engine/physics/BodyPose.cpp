/*
 * Shows a body smoothly between physics steps while still noticing when other code moves its
 * object. It keeps the poses of the last two steps and the pose last written to the object; a
 * difference from the latter means that someone else moved it.
 */
#include "engine/physics/BodyPose.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/system/Service.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

/// Smaller differences are the rounding of a change of parent, not a move.
constexpr float kLeastMove = 1e-4f;

}  // namespace

// An outside move replaces all three poses, so that blending does not pull the object back.
// Position and rotation are checked apart: turning an object leaves its movement blended.
void BodyPose::_NoticeChanges(const SceneObject& object) {
    if (const Vec3 position = object.Position(); SqrLength(position - m_shown.position) > kLeastMove * kLeastMove) {
        m_before.position = m_now.position = m_shown.position = position;
        m_wasMoved = true;
    }
    if (const Quat rotation = object.Rotation(); glm::length(rotation - m_shown.rotation) > kLeastMove) {
        m_before.rotation = m_now.rotation = m_shown.rotation = rotation;
        m_wasMoved = true;
    }
}

bool BodyPose::FollowObject(const SceneObject& object) {
    _NoticeChanges(object);
    // Reports a move once, then forgets it.
    return std::exchange(m_wasMoved, false);
}

void BodyPose::RecordStep(SceneObject& object, Vec3 position, Quat rotation) {
    m_before = std::exchange(m_now, {position, rotation});
    if (m_now != m_before) _Write(object, m_now);
}

void BodyPose::Show(SceneObject& object, float blend) {
    if (m_now == m_before) return;
    _NoticeChanges(object);
    _Write(object, {glm::mix(m_before.position, m_now.position, blend),
                    glm::normalize(glm::slerp(m_before.rotation, m_now.rotation, blend))});
}

void BodyPose::Settle(const SceneObject& object) {
    m_before = m_now = m_shown = {object.Position(), object.Rotation()};
    m_wasMoved = true;
}

void BodyPose::_Write(SceneObject& object, Placement placement) {
    object.SetPosition(placement.position);
    object.SetRotation(placement.rotation);
    // Read back rather than copied, since rounding on the way through a parent could otherwise
    // pass for a move.
    m_shown = {object.Position(), object.Rotation()};
}

float BodyPose::FrameBlend() {
    const TimeState& time = Service<TimeState>();
    // With `now` 1.05, `physicsNow` 1.04 and a step of 0.02 the blend is 0.5, halfway between the
    // last two steps.
    return Clamp01(static_cast<float>((time.now - time.physicsNow) / time.physicsStep));
}

}  // namespace yard
