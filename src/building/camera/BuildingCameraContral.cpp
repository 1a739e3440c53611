/*
 * Moves the rig as two independent motions: the root turns with drags or by itself, and the child
 * camera glides between views. FadeCamPos and DoRotate only set targets, which OnLateUpdate then
 * approaches frame by frame. OnWake must have run first, since it finds the child and takes the
 * root's present rotation as the start for drags.
 */
#include "building/camera/BuildingCameraContral.h"

namespace yard {
namespace {

// Squared, so the views count as the same within about 0.32 units.
constexpr float kSameViewSqrDistance = 0.1f;

}  // namespace

void BuildingCameraContral::OnWake() {
    m_camera = Object().Find("Camera");
    rotateTarget = Object().Rotation();
    targetEuler = Object().Euler();
}

void BuildingCameraContral::SetCamPos(Vec3 offset, Vec3 euler) {
    m_camera->SetLocalPosition(offset);
    m_camera->SetLocalEuler(euler);
}

void BuildingCameraContral::FadeCamPos(Vec3 offset, Vec3 euler) {
    if (SqrLength(m_camera->LocalPosition() - offset) < kSameViewSqrDistance) return;
    m_moveAgent.AutoMoveTo(m_camera->LocalPosition(), offset);
    m_smoothRotater.TurnTo(FromEuler(euler), riseAngleSpeed);
}

void BuildingCameraContral::DoRotate(float delta) {
    // The angle is summed up here rather than read back from the root, which may lag behind the
    // target. At 15 degrees a screen, a drag of 0.5 adds 7.5 degrees, held within rotateClamp.
    targetEuler.y = glm::clamp(MoveStepAngle * delta + targetEuler.y, rotateClamp.x, rotateClamp.y);
    rotateTarget = FromEuler(targetEuler);
    isRotating = true;
}

void BuildingCameraContral::OnLateUpdate(float dt) {
    SceneObject& camera = *m_camera;
    if (m_moveAgent.isMoving()) camera.SetLocalPosition(m_moveAgent.OnUpdate(camera.LocalPosition(), dt, riseSpeed));
    if (m_smoothRotater.isRotating()) camera.SetLocalRotation(m_smoothRotater.OnUpdate(camera.LocalRotation(), dt));
    // A drag's target is kept while the rig turns by itself, and is followed once autoRotate is
    // off again.
    if (autoRotate) {
        Object().SetEuler(Object().Euler() + kUp * (autoRorateAngleSpeed * dt));
    } else if (isRotating) {
        _FollowDrag(dt);
    }
}

void BuildingCameraContral::_FollowDrag(float dt) {
    // Each frame covers a share of what remains: at angleSpeed 1 and a dt of 0.02, 2 percent. Such
    // steps get ever smaller, so within turnThreshold the root is put exactly on the target.
    const Quat turned = glm::slerp(Object().Rotation(), rotateTarget, Clamp01(angleSpeed * dt));
    isRotating = SmoothRotater::YawGap(turned, rotateTarget) > turnThreshold;
    Object().SetRotation(isRotating ? turned : rotateTarget);
}

}  // namespace yard
