// A button that plays a tween on its content while pressed, and reports the press.
#pragma once

#include "engine/ui/controls/Button.h"

namespace yard {

enum class ButtonTweenType { None = 0, Scale = 1 };

class ButtonBase : public Button {
public:
    /// Adds `onClicked` to the object's `ButtonBase`, making one of `type` first when it has none.
    static ButtonBase* SetEventListener(SceneObject& object, const Tracked& owner, std::function<void()> onClicked,
                                        ButtonTweenType type);
    static ButtonBase* CreateButtonBase(SceneObject& object, ButtonTweenType type);

    /// What the tweens move: the first child, or else the button itself.
    SceneObject& tTween() const { return Object().ChildCount() > 0 ? Object().Child(0) : Object(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    float duration = 0.16f;
    /// Told of every press and release, also while the button is locked.
    Signal<bool> onPress;

protected:
    virtual void PlayTweenDown() {}
    virtual void PlayTweenUp() {}
};

class ButtonScale : public ButtonBase {
public:
    Vec3 pressScale{0.9f};

protected:
    void PlayTweenDown() override;
    void PlayTweenUp() override;
};

}  // namespace yard
