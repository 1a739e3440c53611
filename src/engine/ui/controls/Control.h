// Base of what the player operates: it can be locked, and darkens everything under it when locked or pressed.
#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace yard {

/// It makes a graphic already on its object take hits; failing that, it needs one under it that does.
class Control : public Widget, public PressListener {
public:
    Control();

    /// False also under a canvas group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable) { m_isInteractable = isInteractable; }
    /// False: the control looks the same whatever its state.
    void SetTinted(bool isTinted) { m_isTinted = isTinted; }

    void Influence(UIState& state) const override;
    void OnPointerDown(const PointerEvent&) override { m_isPressed = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override { m_isPressed = false; }
    void OnPointerExit(const PointerEvent&) override { m_isPressed = false; }

protected:
    void OnDisable() override { m_isPressed = false; }

private:
    bool m_isInteractable = true;
    bool m_isTinted = true;
    bool m_isPressed = false;
};

}  // namespace yard
