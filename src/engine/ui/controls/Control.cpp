/*
 * Lets a canvas group on the control or above it lock the control, and tints by the control's own
 * state.
 */
#include "engine/ui/controls/Control.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace yard {
namespace {

constexpr Color kPressedTint{0.92f, 0.92f, 0.92f, 1};
constexpr Color kLockedTint{0.66f, 0.66f, 0.68f, 1};

}  // namespace

Control::Control() {
    if (Graphic* face = Object().Get<Graphic>()) face->SetTakesHits(true);
}

bool Control::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->isInteractable) return false;
    }
    return m_isInteractable;
}

void Control::Influence(UIState& state) const {
    // A group's lock brings no locked tint here, though it keeps a new press from setting
    // m_isPressed.
    if (m_isTinted) state.tint *= !m_isInteractable ? kLockedTint : m_isPressed ? kPressedTint : kWhite;
}

}  // namespace yard
