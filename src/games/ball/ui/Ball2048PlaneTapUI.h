// The hint that follows the plane until the player has used one.
#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class Ball;
class Button;

class Ball2048PlaneTapUI : public Component {
public:
    void SetTargetBall(Ref<Ball> ball) { m_targetBall = ball; }
    void OnBtnTap();

    Wired<Button> m_btnTap;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Ref<Ball> m_targetBall;
};

}  // namespace yard
