/*
 * Routes the pointer once a frame, in the input phase. The router finds the top graphic, climbs
 * from it to the nearest press listener and, separately, to the nearest drag listener, then
 * updates hover, press, drag and release in that order. The hovered, pressed and dragged objects
 * are remembered between frames.
 */
#include "engine/ui/Pointer.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/system/Error.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIQuery.h"

namespace yard {
namespace {

/// In canvas units.
constexpr float kDragThreshold = 12;

// Gathers a list of its own, so handlers may add or remove components while `Send` walks it.
template <class Listener>
std::vector<Ref<Component>> ListenersOn(const SceneObject& object) {
    std::vector<Ref<Component>> listeners;
    for (const auto& component : object.Components()) {
        if (component->IsRunning() && dynamic_cast<Listener*>(component.get())) listeners.push_back(*component);
    }
    return listeners;
}

template <class Listener>
SceneObject* Bubble(const Graphic* hit) {
    SceneObject* object = hit ? &hit->Object() : nullptr;
    while (object && ListenersOn<Listener>(*object).empty()) object = object->Parent();
    return object;
}

// `Parameter` and `Argument` are deduced apart because a handler takes a reference where the
// argument is deduced as a plain type.
template <class Listener, class Parameter, class Argument>
void Send(Ref<SceneObject> target, void (Listener::*handler)(Parameter), const Argument& argument) {
    if (!target) return;
    for (const Ref<Component>& component : ListenersOn<Listener>(*target)) {
        // Checked again, since an earlier handler may have stopped or destroyed this one.
        if (component && component->IsRunning()) {
            Guarded([&] { (dynamic_cast<Listener&>(*component).*handler)(argument); });
        }
    }
}

class PointerRouter {
public:
    PointerRouter() {
        Application::Current().AddToFrame(FramePhase::Input, [this] { _Route(); });
    }

    bool WasOverUI() const { return m_wasOverUI; }

private:
    void _Route() {
        const bool hasMoved = Input::PointerDelta() != Vec2(0);
        // While the pointer is idle nothing is updated, so an object that slides under a resting
        // pointer is not entered until the pointer does something.
        if (!hasMoved && !Input::WasPressed() && !Input::WasReleased() && Input::Wheel() == 0) return;
        m_event.position = Input::PointerPosition();
        m_event.delta = Input::PointerDelta();
        const Graphic* hit = GraphicAt(m_event.position);
        const Ref<SceneObject> pressable = Bubble<PressListener>(hit);
        const Ref<SceneObject> draggable = Bubble<DragListener>(hit);
        // Stored before the first `Send`, so handlers that close or open windows do not alter this
        // frame's answer.
        m_wasOverUI = hit != nullptr;

        // Before press and release, so that entering comes before pressing and `_Release` compares
        // with the present target.
        _Hover(pressable);
        if (Input::Wheel() != 0) Send(draggable, &DragListener::OnWheel, Input::Wheel());
        if (Input::WasPressed()) {
            _Press(pressable, draggable);
        } else if (hasMoved) {
            _Drag();
        }
        if (Input::WasReleased()) _Release();
    }

    void _Hover(Ref<SceneObject> target) {
        if (target == m_hovered) return;
        // `m_hovered` already holds the new target while the exit handlers run.
        Send(std::exchange(m_hovered, target), &PressListener::OnPointerExit, m_event);
        Send(m_hovered, &PressListener::OnPointerEnter, m_event);
    }

    void _Press(Ref<SceneObject> pressable, Ref<SceneObject> draggable) {
        m_event.pressPosition = m_event.position;
        m_pressed = pressable;
        m_dragged = draggable;
        m_isDragging = false;
        Send(m_pressed, &PressListener::OnPointerDown, m_event);
    }

    void _Drag() {
        if (!m_dragged) return;
        if (!m_isDragging) {
            // On a screen twice as wide as `Canvas::kWidth`, 12 canvas units are 24 screen points.
            const float threshold = kDragThreshold * static_cast<float>(Screen::Width()) / Canvas::kWidth;
            // Measured from the press, so a slow movement adds up over frames.
            if (glm::distance(m_event.position, m_event.pressPosition) < threshold) return;
            m_isDragging = true;
            // Emptying `m_pressed` also means that the release brings no click. An object that is
            // both pressed and dragged stays pressed.
            if (m_pressed != m_dragged) Send(std::exchange(m_pressed, {}), &PressListener::OnPointerUp, m_event);
            Send(m_dragged, &DragListener::OnBeginDrag, m_event);
        }
        Send(m_dragged, &DragListener::OnDrag, m_event);
    }

    void _Release() {
        const Ref<SceneObject> pressed = std::exchange(m_pressed, {});
        const Ref<SceneObject> dragged = std::exchange(m_dragged, {});
        Send(pressed, &PressListener::OnPointerUp, m_event);
        // Two empty refs are equal too, but `Send` ignores an empty target.
        if (pressed == m_hovered) Send(pressed, &PressListener::OnPointerClick, m_event);
        if (m_isDragging) Send(dragged, &DragListener::OnEndDrag, m_event);
    }

    PointerEvent m_event;
    Ref<SceneObject> m_hovered;
    Ref<SceneObject> m_pressed;
    Ref<SceneObject> m_dragged;
    bool m_isDragging = false;
    bool m_wasOverUI = false;
};

}  // namespace

bool IsPointerOverUI() {
    // A click that closes a window must not also reach the game behind it.
    if (Input::WasPressed() || Input::WasReleased()) return Service<PointerRouter>().WasOverUI();
    return GraphicAt(Input::PointerPosition()) != nullptr;
}

SceneObject* ClickTargetAt(Vec2 screenPoint) {
    return Bubble<PressListener>(GraphicAt(screenPoint));
}

void StartPointerEvents() {
    // Asking for the service is enough: the router's constructor joins the frame.
    Service<PointerRouter>();
}

}  // namespace yard
