/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle.
 * Code, a new range and a drag all end in SetValue, which updates the display before it tells the
 * listeners.
 */
#include "engine/ui/controls/Slider.h"

#include <utility>

namespace yard {

void Slider::SetValue(float value) {
    // A share of nothing, 0 / 0, shows as empty.
    value = std::isnan(value) ? m_min : std::clamp(value, m_min, m_max);
    const bool isChange = std::exchange(m_value, value) != value;
    // Needed even for an equal value, because SetRange may have changed its fraction.
    _ShowValue();
    if (isChange) onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = std::max(min, max);
    SetValue(m_value);
}

void Slider::SetParts(Ref<UIRect> fill, Ref<UIRect> handle, Axis axis) {
    m_fill = fill;
    m_handle = handle;
    m_axis = static_cast<int>(axis);
    _ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // The handle's anchor runs across its parent, so measuring there keeps the handle under the
    // pointer.
    const UIRect* handleArea = m_handle ? m_handle->Object().Parent()->Get<UIRect>() : nullptr;
    const UIRect& track = handleArea ? *handleArea : GetRect();
    if (!IsInteractable() || track.Size()[m_axis] <= 0) return;
    const float travelled = (track.ScreenToLocal(event.position) - track.LocalRect().min)[m_axis];
    // A pointer outside the track gives a value out of range, which SetValue clamps.
    SetValue(Lerp(m_min, m_max, travelled / track.Size()[m_axis]));
}

void Slider::_ShowValue() {
    if (m_fill) {
        Vec2 end(1);
        end[m_axis] = Fraction();
        m_fill->SetAnchors(Vec2(0), end).Object().SetActive(Fraction() > 0);
    }
    if (m_handle) {
        Vec2 anchor = Anchor::kCenter;
        anchor[m_axis] = Fraction();
        m_handle->SetAnchor(anchor);
    }
}

}  // namespace yard
