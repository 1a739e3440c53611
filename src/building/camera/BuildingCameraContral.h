// The camera rig: its root turns around the building, and its child "Camera" glides from view to view.
#pragma once

#include "building/entity/MoveAgent.h"
#include "building/entity/SmoothRotater.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class BuildingCameraContral : public Component {
public:
    SceneObject& cameraTransform() const { return *m_camera; }

    // The camera's place inside the rig.
    void SetCamPos(Vec3 offset, Vec3 euler);
    void FadeCamPos(Vec3 offset, Vec3 euler);
    /// `delta` is a drag, as a share of the screen's width.
    void DoRotate(float delta);
    void OnLateUpdate(float dt);

    /// Turns by itself, and ignores drags.
    bool autoRotate = false;
    /// Degrees a second.
    float autoRorateAngleSpeed = 0.5f;
    /// A drag's turn ends within this many degrees of its target.
    float turnThreshold = 0;
    /// The share of a drag's remaining turn that is made in a second.
    float angleSpeed = 1;
    /// Degrees for a drag across the whole screen.
    float MoveStepAngle = 15;
    float riseSpeed = 1;
    float riseAngleSpeed = 1;
    Vec2 rotateClamp{-180, 180};

private:
    void OnWake() override;
    void _FollowDrag(float dt);

    Ref<SceneObject> m_camera;
    MoveAgent m_moveAgent;
    SmoothRotater m_smoothRotater;
    bool isRotating = false;
    Quat rotateTarget{kNoRotation};
    Vec3 targetEuler{0};
};

}  // namespace yard
