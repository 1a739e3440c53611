// What the player is shown around the building: the camera rig, the finished scenery and the celebrations.
#pragma once

#include <vector>

#include "building/camera/BuildingCameraContral.h"
#include "building/camera/InputScroll.h"

namespace yard {

class Building;
struct BuildingScriptData;

class BuildingShow {
public:
    void Enter(const BuildingScriptData& script);
    void Leave();
    /// Lets a drag turn the rig.
    void OnUpdate();
    void OnLateUpdate(float dt);

    /// Lets the camera glide to the view for a building of this height.
    void FollowHeight(float height);
    /// The scenery of a finished building, which with `rises` comes up out of the ground.
    void ShowScenery(bool rises);
    void Celebrate(const Building& building);
    void PlayEarningLevelUpGfx(const Building& building);

private:
    const BuildingScriptData* m_script = nullptr;
    Ref<BuildingCameraContral> m_camCtrl;
    InputScrollGesture m_inputScroll;
    Ref<SceneObject> dynamicSceneObj;
    std::vector<int> celebrateGfxIDs;
    std::vector<int> earningLevelUpGfxIDs;
};

}  // namespace yard
