/*
 * Puts press and release tweens on top of the engine's button. A pointer event goes to that button
 * first, then plays the tween if the button is enabled and interactable, and last raises the press
 * signal whatever the state. The scaling variant supplies the tweens; the plain one leaves them
 * empty.
 */
#include "shell/widgets/ButtonBase.h"

#include "engine/animation/Tween.h"

namespace yard {

ButtonBase* ButtonBase::SetEventListener(SceneObject& object, const Tracked& owner, std::function<void()> onClicked,
                                         ButtonTweenType type) {
    ButtonBase* button = object.Get<ButtonBase>();
    // A button already there keeps its kind, and `type` is ignored.
    if (!button) button = CreateButtonBase(object, type);
    if (button) button->onClick.Connect(owner, std::move(onClicked));
    return button;
}

ButtonBase* ButtonBase::CreateButtonBase(SceneObject& object, ButtonTweenType type) {
    if (type != ButtonTweenType::None && type != ButtonTweenType::Scale) return nullptr;
    ButtonBase& button = type == ButtonTweenType::Scale ? object.Add<ButtonScale>() : object.Add<ButtonBase>();
    button.SetTinted(false);
    return &button;
}

void ButtonBase::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (IsEnabled() && IsInteractable()) PlayTweenDown();
    onPress.Raise(true);
}

void ButtonBase::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (IsEnabled() && IsInteractable()) PlayTweenUp();
    onPress.Raise(false);
}

void ButtonScale::PlayTweenDown() {
    Tweens::Scale(tTween(), pressScale, duration).SetEase(Ease::OutBack).UseRealTime();
}

void ButtonScale::PlayTweenUp() {
    // Back to a scale of 1, whatever scale the content had before.
    Tweens::Scale(tTween(), Vec3(1), duration).SetEase(Ease::InBack).UseRealTime();
}

}  // namespace yard
