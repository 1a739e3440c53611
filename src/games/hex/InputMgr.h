// Routes one press at a time to the spawner, the hammer or the plane, by what lies under it.
#pragma once

#include "engine/scene/Component.h"

namespace yard {

class Camera;
class ITouch;

class InputMgr : public Component {
public:
    static bool IsTouchUI();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void _BeginPress();

    Ref<Camera> mCamera;
    /// Null while idle. Every receiver outlives this component's last frame.
    ITouch* touchMgr = nullptr;
};

}  // namespace yard
