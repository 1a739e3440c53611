// The table under the billiards screen: a drag turns the launcher, a tap that was not a drag shoots.
#pragma once

#include <functional>

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace yard {

class BilliardsTouchZone : public Widget, public PressListener, public DragListener {
public:
    std::function<void(const PointerEvent&)> onDrag;
    std::function<void(const PointerEvent&)> onClick;

private:
    void OnPointerDown(const PointerEvent&) override { m_isDragging = false; }
    void OnPointerClick(const PointerEvent& event) override {
        if (!m_isDragging && onClick) onClick(event);
    }
    void OnBeginDrag(const PointerEvent&) override { m_isDragging = true; }
    void OnDrag(const PointerEvent& event) override {
        if (onDrag) onDrag(event);
    }

    bool m_isDragging = false;
};

}  // namespace yard
