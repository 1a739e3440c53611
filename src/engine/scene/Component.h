// Base of everything that gives a scene object looks or behaviour.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace yard {

class SceneObject;

/// What stays as it was when an object changes parent.
enum class Keep { World, Local };

/// The callbacks that a component only pays for when it overrides them.
enum class FrameCallback { PhysicsStep, Frame, LateFrame, Count };

class Component : public Tracked {
public:
    Component();
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Already valid in the constructor.
    SceneObject& Object() const { return *m_object; }

    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, woken and on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return m_isRunning; }
    /// Removes this component from its object at the end of the frame.
    void Remove();

    /// Runs `routine` up to its first `co_yield` at once. It ends when the object is deactivated or destroyed,
    /// and does not start on an inactive object.
    TaskHandle StartRoutine(Routine routine);
    void StopRoutines();
    /// Delayed calls count scaled time and go on while the object is inactive.
    TaskHandle Delay(float seconds, std::function<void()> call);
    TaskHandle Repeat(float firstDelay, float interval, std::function<void()> call);
    void CancelDelayedCalls();

protected:
    /// Once, when the object is first active; the whole template or scene is complete by then.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame callback and before the object is first drawn.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. Handles to it are still good.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppQuit() {}
    /// The object got another parent. Also heard before waking, as are the two below.
    virtual void OnParentChanged(Keep) {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// The world placement changed; not heard again until someone has read the new one.
    virtual void OnMoved() {}

private:
    friend class SceneGraph;
    friend class SceneObject;

    // The defaults sign the component off, so an override must never call them: hence private.
    virtual void OnPhysicsStep() { _SignOff(FrameCallback::PhysicsStep); }
    virtual void OnFrame() { _SignOff(FrameCallback::Frame); }
    virtual void OnLateFrame() { _SignOff(FrameCallback::LateFrame); }

    static std::uint8_t _Bit(FrameCallback callback) { return 1 << static_cast<int>(callback); }
    void _SignOff(FrameCallback callback) { m_wanted &= ~_Bit(callback); }
    void _Refresh();
    void _Shut();

    SceneObject* m_object;
    std::uint8_t m_wanted = 0xff;
    std::uint8_t m_listed = 0;
    bool m_isEnabled = true;
    bool m_isRunning = false;
    bool m_hasWoken = false;
    bool m_hasHadFirstFrame = false;
    bool m_hasRoutines = false;
    bool m_isShut = false;
};

}  // namespace yard
