/*
 * Turns pointer events into a press animation, a sound and the click signal. A press that gets
 * feedback sets a flag, and release, exit and click all end it through `_EndPress`.
 */
#include "shell/widgets/UIButton.h"

#include "engine/animation/Tween.h"
#include "engine/system/Time.h"
#include "shell/AudioMgr.h"

namespace yard {

void UIButton::OnWake() {
    tweenTarget = Object();
    // A button that is still to grow in has no rest scale to remember but 1.
    if (Object().LocalScale() != Vec3(0)) cacheScale = Object().LocalScale();
}

void UIButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    // Counted from the last press that got feedback: at 0.25, presses at 1.0, 1.2 and 1.3 seconds
    // shrink the button at 1.0 and 1.3.
    if (Time::RealNow() - downTime >= clickIntervalTime) {
        isDown = true;
        downTime = Time::RealNow();
        PlayTweenDown();
    }
    onPointDown.Raise();
}

void UIButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    _EndPress();
}

void UIButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    _EndPress();
}

void UIButton::OnPointerClick(const PointerEvent&) {
    _EndPress();
    OnClick();
}

void UIButton::OnClick() {
    if (_IsUsable()) onClick.Raise();
}

void UIButton::PlayTweenDown() {
    if (!_IsUsable()) return;
    if (IsScale) _ScaleTo(cacheScale * pressedScale);
    if (IsSoundOn) AudioMgr::instance().PlayGameAudio(AudioAssetName::UIButton);
}

void UIButton::PlayTweenUp() {
    if (_IsUsable() && IsScale) _ScaleTo(cacheScale);
}

void UIButton::_EndPress() {
    // Clearing the flag as it is read lets a release and the click after it grow the button back
    // once.
    if (std::exchange(isDown, false)) PlayTweenUp();
}

// On real time: the skin shop stops the game's.
void UIButton::_ScaleTo(Vec3 scale) {
    // Ended first, or two tweens would pull at the same scale.
    if (m_scaleTween) m_scaleTween->Kill();
    m_scaleTween = Tweens::Scale(*tweenTarget, scale, tweenDuration).SetEase(Ease::InOutCirc).UseRealTime();
}

}  // namespace yard
