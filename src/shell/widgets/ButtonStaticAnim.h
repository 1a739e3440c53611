// The attention animation of an idle button, played by the animator of its first child. It rests while pressed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace yard {

class Animator;

class ButtonStaticAnim : public Component {
public:
    void SetEnable(bool isEnable);
    void OnPressButton(bool isPress);
    void PlayAnim();
    void StopAnim();
    void DelayPlay();

    bool m_isEnable = true;
    std::string animStateName_idle = "AnimStateName_Idle";
    std::string animStateName_static = "AnimStateName_Static";

private:
    void OnEnable() override { StartRoutine(_Attach()); }
    Routine _Attach();
    Routine _SettleAndFreeze();

    std::int64_t timerId = -1;
    bool m_press = false;
    Ref<Animator> m_animator;
    TaskHandle m_settling;
};

}  // namespace yard
