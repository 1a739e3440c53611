// Drives a building scene: owns its four services and ticks them in a fixed order.
#pragma once

#include "building/BuildingLogicWorld.h"
#include "building/entity/C3DBrikeFactory.h"
#include "building/entity/C3DObjectManager.h"
#include "core/GameEngine.h"

namespace yard {

class BuildingGameLooper : public Component {
public:
    /// Ends the visit, ahead of the next scene's loading. Closes the top window, which should be the main one.
    void Release();

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnAppPause(bool isPaused) override;
    void OnDestroy() override;

    GameEngine engine;
    C3DObjectManager objMgr;
    C3DBrikeFactory brikeFactory;
    BuildingLogicWorld logicWorld;
};

}  // namespace yard
