/*
 * Collects the tweens once on waking, adds up time in the frame or the physics step, and restarts
 * them all when the sum passes the period.
 */
#include "shell/tweens/TweenLoopHelper.h"

#include "engine/animation/ComponentTween.h"
#include "engine/system/Time.h"

namespace yard {

void TweenLoopHelper::OnWake() {
    for (ComponentTween* tween : Object().GetAllInChildren<ComponentTween>(Inactive::Include))
        m_tweens.push_back(tween);
}

void TweenLoopHelper::OnFrame() {
    if (!UseFixedUpdate) _Advance();
}

void TweenLoopHelper::OnPhysicsStep() {
    if (UseFixedUpdate) _Advance();
}

void TweenLoopHelper::_Advance() {
    if (m_isEnable && (time += Time::Delta()) > duration) SetEnable(true);
}

void TweenLoopHelper::SetEnable(bool isEnable) {
    m_isEnable = isEnable;
    // Counting from zero drops the overshoot: with a period of 1, a sum of 1.02 does not shorten
    // the next round.
    time = 0;
    for (const auto& tween : m_tweens) {
        if (!tween) continue;
        tween->PlayForward();
        tween->ResetToBeginning();
        tween->SetEnabled(isEnable);
    }
}

}  // namespace yard
