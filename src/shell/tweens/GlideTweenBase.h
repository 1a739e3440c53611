// Base of the transitions by which an element appears (`from` to `to`) and disappears (back again).
#pragma once

#include <functional>

#include "engine/animation/Curve.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class GlideTweenBase : public Component {
public:
    /// Shows the object in any case; a transition out hides it when it ends.
    virtual void SetActive(bool isActive, bool isTween);

    /// By default it overshoots by a fifth before it settles.
    Curve animationCurve{{{0, 0, 1, 1}, {1, 1, -2, 0}}};
    float duration = 0.4f;
    float delayIn = 0;
    float delayOut = 0;
    /// Jumps to `from` whenever it is enabled.
    bool isBronOrigin = false;
    std::function<void()> onFinishIn;
    std::function<void()> onFinishOut;

protected:
    virtual void StartIn() {}
    virtual void StartOut() {}
    virtual void FinishIn();
    virtual void FinishOut();
    virtual void SetValueFrom() {}
    virtual void SetValueTo() {}
    /// Ends what `StartIn` or `StartOut` began.
    virtual void _StopMoving() {}

private:
    enum class Step { Idle, AwaitingStart, AwaitingFinish };

    void OnEnable() override;
    void OnDisable() override { _StopMoving(); }
    void OnFrame() override;

    Step m_step = Step::Idle;
    bool m_isComingIn = false;
    float time = 0;
};

namespace GlideTweenTools {

/// Shows or hides `object` through each of its own transitions, and answers the first; null when it has none.
GlideTweenBase* SetActive(Ref<SceneObject> object, bool isActive, bool isGlideTween);
void SetActive_NoGlideTween(Ref<SceneObject> object, bool isActive);
bool GetActive(Ref<SceneObject> object);
bool GetActive_NoGlideTween(Ref<SceneObject> object);

}  // namespace GlideTweenTools
}  // namespace yard
