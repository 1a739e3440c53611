// A control that a click switches on or off.
#pragma once

#include "engine/ui/controls/Control.h"

namespace yard {

class Toggle : public Control {
public:
    bool IsOn() const { return m_isOn; }
    /// Raises `onValueChanged` when that is a change.
    void SetOn(bool isOn);
    void SetOnSilently(bool isOn);
    /// The objects that are active while it is on, and while it is off; either may be absent.
    void SetFaces(Ref<SceneObject> on, Ref<SceneObject> off = {});

    void OnPointerClick(const PointerEvent&) override;

    Signal<bool> onValueChanged;

private:
    Ref<SceneObject> m_onFace;
    Ref<SceneObject> m_offFace;
    bool m_isOn = false;
};

}  // namespace yard
