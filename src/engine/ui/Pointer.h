// Turns the pointer into events for interface objects. The topmost graphic under it blocks all below, and the event
// goes to the nearest object from there upward that has a running listener of the right kind.
#pragma once

#include "engine/system/Math.h"

namespace yard {

class SceneObject;

/// In screen points.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// For components.
class PressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then; also when a drag of another object takes over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the pointer is still over the object.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

/// For components.
class DragListener {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragListener() = default;
};

/// In the frame of a press or release, answers for the interface as it was before any handler ran.
bool IsPointerOverUI();
/// The object whose listeners would take a click at that screen point; null when there is none.
SceneObject* ClickTargetAt(Vec2 screenPoint);

/// The first canvas calls this.
void StartPointerEvents();

}  // namespace yard
