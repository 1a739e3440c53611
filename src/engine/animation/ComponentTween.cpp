/*
 * Moves a factor between 0 and 1 as time passes and hands its curved value to the deriving class
 * through OnUpdate. Frames and physics steps both lead to _Advance, and usesPhysicsStep decides
 * which of them counts. Finishing disables the component, and playing enables it again.
 */
#include "engine/animation/ComponentTween.h"

#include <cmath>

#include "engine/system/Time.h"

namespace yard {

void ComponentTween::SetFactor(float factor) {
    m_factor = Clamp01(factor);
    Sample(m_factor, false);
}

void ComponentTween::ResetToBeginning() {
    m_waited = 0;
    SetFactor(m_isForward ? 0 : 1);
}

void ComponentTween::Play(bool forward) {
    m_isForward = forward;
    SetEnabled(true);
}

void ComponentTween::Sample(float factor, bool isFinished) {
    OnUpdate(animationCurve.Evaluate(Clamp01(factor)), isFinished);
}

void ComponentTween::_Rewind(float seconds, float delaySeconds) {
    duration = seconds;
    delay = delaySeconds;
    style = Style::Once;
    m_factor = m_waited = 0;
    Play(true);
}

void ComponentTween::OnFrame() {
    if (!usesPhysicsStep) _Advance(usesRealTime ? Time::RealDelta() : Time::Delta());
}

void ComponentTween::OnPhysicsStep() {
    if (usesPhysicsStep) _Advance(Time::Delta());
}

void ComponentTween::_Advance(float seconds) {
    m_waited += seconds;
    if (m_waited < delay) return;
    // Without a duration a single step crosses the whole range.
    m_factor += (m_isForward ? 1.0f : -1.0f) * (duration > 0 ? seconds / duration : 1);
    const bool isAtEnd = m_isForward ? m_factor >= 1 : m_factor <= 0;
    if (isAtEnd && style == Style::Once) {
        m_factor = Clamp01(m_factor);
        m_waited = 0;
        // Disabled before the callbacks, so that a handler which calls Play leaves the tween
        // running.
        SetEnabled(false);
        Sample(m_factor, true);
        return onFinished.Raise();
    }
    // Keeps the overshoot: 1.25 goes on at 0.25, and in reverse -0.25 at 0.75.
    if (isAtEnd && style == Style::Loop) m_factor -= std::floor(m_factor);
    if (isAtEnd && style == Style::BackAndForth) {
        // Reflects the overshoot: 1.2 becomes 0.8 on the way back, and -0.2 becomes 0.2.
        m_factor = Clamp01(m_isForward ? 2 - m_factor : -m_factor);
        m_isForward = !m_isForward;
    }
    Sample(m_factor, false);
}

}  // namespace yard
