/*
 * Sets the state and the faces together in SetOnSilently, to which SetOn adds the event.
 */
#include "engine/ui/controls/Toggle.h"

namespace yard {

void Toggle::SetOn(bool isOn) {
    if (isOn == m_isOn) return;
    SetOnSilently(isOn);
    onValueChanged.Raise(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
    m_isOn = isOn;
    if (m_onFace) m_onFace->SetActive(isOn);
    if (m_offFace) m_offFace->SetActive(!isOn);
}

void Toggle::SetFaces(Ref<SceneObject> on, Ref<SceneObject> off) {
    m_onFace = on;
    m_offFace = off;
    // Brings the new faces in line with the current state without raising onValueChanged.
    SetOnSilently(m_isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!m_isOn);
}

}  // namespace yard
