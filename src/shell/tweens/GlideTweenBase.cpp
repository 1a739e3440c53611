/*
 * Times a transition and leaves the moving to subclasses. SetActive puts the object at the
 * starting value and arms m_step; OnFrame waits out the delay, calls StartIn or StartOut, and
 * after the duration calls FinishIn or FinishOut. GlideTweenTools applies this to every transition
 * on an object, or switches the object plainly when it has none.
 */
#include "shell/tweens/GlideTweenBase.h"

#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "shell/widgets/UiUtil.h"

namespace yard {

void GlideTweenBase::SetActive(bool isActive, bool isTween) {
    // Needed on the way out as well, since the object must be active to be seen moving. It
    // precedes the values below because enabling may jump to `from`.
    Object().SetActive(true);
    _StopMoving();
    m_isComingIn = isActive;
    m_step = isTween ? Step::AwaitingStart : Step::Idle;
    time = 0;
    // A tweened entrance and an immediate exit take `from`; a tweened exit and an immediate
    // entrance take `to`.
    isActive == isTween ? SetValueFrom() : SetValueTo();
    if (!isTween) isActive ? FinishIn() : FinishOut();
}

void GlideTweenBase::OnEnable() {
    if (isBronOrigin) SetValueFrom();
}

void GlideTweenBase::OnFrame() {
    if (m_step == Step::Idle) return;
    time += Time::Delta();
    const float delay = m_isComingIn ? delayIn : delayOut;
    // The clock runs from SetActive, not from the start: with a delay of 0.1 and a duration of
    // 0.4, the finish comes on the first frame past 0.5.
    if (m_step == Step::AwaitingStart && time >= delay) {
        m_step = Step::AwaitingFinish;
        m_isComingIn ? StartIn() : StartOut();
    } else if (m_step == Step::AwaitingFinish && time > delay + duration) {
        // Set before the finish, so a callback may start another transition without having its
        // step overwritten.
        m_step = Step::Idle;
        m_isComingIn ? FinishIn() : FinishOut();
    }
}

// The callbacks are copied, since each may set its successor.
void GlideTweenBase::FinishIn() {
    if (const auto callback = onFinishIn) callback();
}

void GlideTweenBase::FinishOut() {
    // Hidden before the callback runs, so a callback that shows the object again is not undone.
    Object().SetActive(false);
    if (const auto callback = onFinishOut) callback();
}

GlideTweenBase* GlideTweenTools::SetActive(Ref<SceneObject> object, bool isActive, bool isGlideTween) {
    if (!object) {
        Log::Info("gameObject is null!!!");
        return nullptr;
    }
    // By index: waking the object may add components to it.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        auto* transition = dynamic_cast<GlideTweenBase*>(object->Components()[i].get());
        if (transition) transition->SetActive(isActive, isGlideTween);
    }
    GlideTweenBase* first = object->Get<GlideTweenBase>();
    if (!first) SetActive_NoGlideTween(object, isActive);
    return first;
}

void GlideTweenTools::SetActive_NoGlideTween(Ref<SceneObject> object, bool isActive) {
    UiUtil::SetActive(object, isActive);
}

bool GlideTweenTools::GetActive(Ref<SceneObject> object) {
    return UiUtil::GetActive(object);
}

bool GlideTweenTools::GetActive_NoGlideTween(Ref<SceneObject> object) {
    return UiUtil::GetActive(object);
}

}  // namespace yard
