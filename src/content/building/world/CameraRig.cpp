#include "building/camera/BuildingCameraContral.h"
#include "content/building/world/Atmosphere.h"
#include "content/building/world/Lot.h"
#include "content/building/world/WorldContent.h"
#include "engine/render/Camera.h"

namespace yard {
namespace {

constexpr float kHazeDepth = 24;
constexpr float kHazeStrength = 0.6f;
/// How far down the sky's gradient the horizon lies.
constexpr float kHorizon = 0.62f;

class SceneCamera final : public Camera {
protected:
    void OnEnable() override {
        Camera::OnEnable();
        const Atmosphere* air = FindComponent<Atmosphere>();
        if (!air) return;
        skyColor = air->sky.top;
        // The ground hides the lower part of the gradient, so it overshoots to show its last colour at the horizon.
        backgroundColor = glm::mix(air->sky.top, air->sky.bottom, 1 / kHorizon);
        lighting.fog = WithAlpha(Lerp(air->sky.top, air->sky.bottom, kHorizon), kHazeStrength);
        lighting.fogStart = air->hazeStart;
        lighting.fogEnd = air->hazeStart + kHazeDepth;
    }
};

}  // namespace

void BuildCameraRig(SceneObject& root) {
    auto& rig = root.Add<BuildingCameraContral>();
    rig.MoveStepAngle = 200;
    rig.angleSpeed = 9;
    rig.turnThreshold = 0.05f;
    rig.autoRorateAngleSpeed = 9;
    rig.riseSpeed = 4;
    rig.riseAngleSpeed = 2;

    auto& camera = root.AddChild("Camera").Add<SceneCamera>();
    camera.isMain = true;
    camera.fieldOfView = Lot::kFieldOfView;
    camera.designAspect = Lot::kDesignAspect;
    camera.nearPlane = 2;
    camera.farPlane = 120;
    camera.backdrop = Backdrop::Sky;
    // Lower and brighter than usual, since walls are what there is to see.
    camera.lighting.direction = {-0.6f, 0.45f, -0.66f};
    camera.lighting.light = Rgb(0x544a36);
    camera.lighting.sky = Rgb(0xc4c9d8);
    camera.lighting.ground = Rgb(0xd0c2d2);
}

}  // namespace yard
