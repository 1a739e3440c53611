// A window that stays until its closing animation is over. Events of its clips call the four hooks.
#pragma once

#include "engine/animation/Animator.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class IAnimatorWindow {
public:
    virtual void OnEnterAnimBegin() = 0;
    virtual void OnEnterAnimEnd() = 0;
    virtual void OnExitAnimBegin() = 0;
    virtual void OnExitAnimEnd() = 0;

protected:
    ~IAnimatorWindow() = default;
};

class AnimatorWindow : public BaseWindow, public IAnimatorWindow {
public:
    using BaseWindow::BaseWindow;

    // Without an animator nothing would ever end the window, so it goes at once.
    void OnExit() override { m_animator ? m_animator->SetTrigger("Close") : OnExitAnimEnd(); }

    void OnEnterAnimBegin() override {}
    void OnEnterAnimEnd() override {}
    void OnExitAnimBegin() override {}
    void OnExitAnimEnd() override { Object().Destroy(); }

    Ref<Animator> m_animator;
};

}  // namespace yard
