// A value shown along a bar, which the player may drag. With nothing that takes hits, it is a progress bar.
#pragma once

#include "engine/ui/controls/Control.h"

namespace yard {

class Slider : public Control, public DragListener {
public:
    float Value() const { return m_value; }
    /// Kept within the range; raises `onValueChanged` when that is a change.
    void SetValue(float value);
    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetRange(float min, float max);
    /// The value as 0 to 1.
    float Fraction() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0; }
    /// The slider moves the anchors of both across their parents; the fill is hidden at zero. Either may be absent.
    void SetParts(Ref<UIRect> fill, Ref<UIRect> handle = {}, Axis axis = Axis::Horizontal);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Signal<float> onValueChanged;

private:
    void _ShowValue();

    Ref<UIRect> m_fill;
    Ref<UIRect> m_handle;
    int m_axis = 0;
    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
};

}  // namespace yard
