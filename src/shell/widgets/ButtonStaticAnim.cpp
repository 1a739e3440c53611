/*
 * Switches the child's animator between an attention state and a frozen idle state. Each enabling
 * starts a routine that finds the animator and listens to the button; from then on a press stops
 * the animation, and a release brings it back through a timer. `m_isEnable` holds the wish, and
 * `m_press` whether a press holds it off.
 */
#include "shell/widgets/ButtonStaticAnim.h"

#include "core/timing/SimpleTimer.h"
#include "engine/animation/Animator.h"
#include "shell/widgets/ButtonBase.h"

namespace yard {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kResumeSeconds = 0.2f;

}  // namespace

// At the end of the frame, because a window adds its `ButtonBase` only once it is open.
Routine ButtonStaticAnim::_Attach() {
    co_yield EndOfFrame();
    m_animator = Object().ChildCount() > 0 ? Object().Child(0).Get<Animator>() : nullptr;
    if (auto* button = Object().Get<ButtonBase>()) {
        // The routine runs again on every enabling, and a second connection would report each
        // press twice.
        button->onPress.Disconnect(*this);
        button->onPress.Connect(*this, &ButtonStaticAnim::OnPressButton);
    }
    m_isEnable ? PlayAnim() : StopAnim();
}

void ButtonStaticAnim::SetEnable(bool isEnable) {
    // During a press just the wish is stored; the release reads it.
    if (std::exchange(m_isEnable, isEnable) == isEnable || m_press) return;
    isEnable ? PlayAnim() : StopAnim();
}

void ButtonStaticAnim::OnPressButton(bool isPress) {
    m_press = isPress;
    if (isPress) {
        if (m_isEnable && timerId >= 0) SimpleTimer::Instance().StopTiming(std::exchange(timerId, -1));
        StopAnim();
    } else if (m_isEnable) {
        timerId = SimpleTimer::Instance().StartTiming(*this, kResumeSeconds, [this] { DelayPlay(); });
    }
}

void ButtonStaticAnim::PlayAnim() {
    if (!m_animator) return;
    // A settle still waiting would otherwise switch the animator off again up to 0.1 seconds
    // later.
    m_settling.Cancel();
    m_animator->SetEnabled(true);
    m_animator->Play(animStateName_static);
}

void ButtonStaticAnim::StopAnim() {
    if (!m_animator || !IsRunning()) return;
    m_settling.Cancel();
    m_settling = StartRoutine(_SettleAndFreeze());
}

Routine ButtonStaticAnim::_SettleAndFreeze() {
    m_animator->SetEnabled(true);
    m_animator->Play(animStateName_idle);
    co_yield Seconds(kSettleSeconds);
    m_animator->SetEnabled(false);
}

void ButtonStaticAnim::DelayPlay() {
    timerId = -1;
    if (m_isEnable) PlayAnim();
}

}  // namespace yard
