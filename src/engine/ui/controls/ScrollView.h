// Moves a content rectangle behind its own along one axis, by drag and wheel, on real time.
#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace yard {

/// Its object also wants a `ClipRect`, and a `HitArea` so that the gaps can be dragged.
class ScrollView : public Widget, public DragListener {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : m_axis(static_cast<int>(axis)) {}

    bool IsVertical() const { return m_axis == 1; }
    UIRect& Content() const { return *m_content; }
    /// A child of this object.
    void SetContent(UIRect& content) { m_content = content; }

    /// 0 at the left or bottom end, 1 at the right or top end, and beyond while it is pulled past them.
    float NormalizedPosition() const;
    /// Also stops the movement.
    void SetNormalizedPosition(float position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_isDragging = false; }
    void OnWheel(float notches) override;

    /// Raised with the normalised position, late in each frame in which the content moved.
    Signal<float> onValueChanged;

protected:
    void OnDisable() override;

private:
    void OnLateFrame() override;
    void _Coast(float seconds);
    /// How far the content's left or bottom edge lies beyond the view's.
    float _Offset() const;
    void _SetOffset(float offset);
    float _Slack() const;
    float _WithinEnds(float offset) const;

    Ref<UIRect> m_content;
    int m_axis;
    float m_velocity = 0;
    float m_lastPosition = 0;
    /// How far past an end the pointer has pulled; the content gives only part of that.
    float m_overpull = 0;
    float m_lastPointer = 0;
    bool m_isDragging = false;
};

}  // namespace yard
