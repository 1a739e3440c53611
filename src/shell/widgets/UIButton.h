// The general button: it shrinks and clicks when pressed.
#pragma once

#include "engine/ui/controls/Button.h"

namespace yard {

class Tween;

class UIButton : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override;

    void OnClick();
    void PlayTweenDown();
    void PlayTweenUp();
    bool IsDown() const { return isDown; }

    /// Presses closer together than this get no feedback; they still click.
    float clickIntervalTime = 0.25f;
    bool IsSoundOn = true;
    bool IsScale = true;
    float tweenDuration = 0.2f;
    Vec3 pressedScale{0.95f};
    Signal<> onPointDown;

protected:
    void OnWake() override;

private:
    bool _IsUsable() const { return IsRunning() && IsInteractable(); }
    void _EndPress();
    void _ScaleTo(Vec3 scale);

    Ref<SceneObject> tweenTarget;
    Vec3 cacheScale{1};
    bool isDown = false;
    float downTime = 0;
    Ref<Tween> m_scaleTween;
};

}  // namespace yard
