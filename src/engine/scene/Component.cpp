/*
 * Takes a component from waking to shutdown. Changes of state go through `_Refresh`, which
 * compares what should be running with what is and calls the callbacks for the difference.
 * Routines and delayed calls go to the scheduler with the component as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scheduler.h"
#include "engine/system/Error.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"

namespace yard {

// Taking the receiver leaves null behind, so one receiver serves one construction.
Component::Component() : m_object(std::exchange(Service<SceneGraph>().m_receiver, nullptr)) {
    if (!m_object) throw Error("a component must be made by SceneObject::Add");
}

void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    // Before waking, only the flag is kept; `_Refresh` reads it on waking.
    if (m_hasWoken) _Refresh();
}

void Component::Remove() {
    Service<SceneGraph>().m_markedComponents.push_back(this);
}

// Each step looks at the state anew, because any callback may deactivate or destroy the object.
void Component::_Refresh() {
    if (!m_hasWoken && !m_isShut && m_object->IsActiveInScene()) {
        // Set before the callback, so that a nested `_Refresh` cannot wake it twice.
        m_hasWoken = true;
        Guarded([this] { OnWake(); });
    }
    const bool isLive = m_hasWoken && !m_isShut && m_object->IsActiveInScene();
    // `isLive` leaves out `m_isEnabled`: disabling a component does not stop its routines.
    if (!isLive) StopRoutines();
    if (m_isRunning == (isLive && m_isEnabled)) return;
    m_isRunning = !m_isRunning;
    if (m_isRunning) Service<SceneGraph>()._Enlist(*this);
    Guarded([this] { m_isRunning ? OnEnable() : OnDisable(); });
}

void Component::_Shut() {
    if (std::exchange(m_isShut, true)) return;
    // With `m_isShut` set this can only wind down, so a running component hears `OnDisable` before
    // `OnDestroy`.
    _Refresh();
    if (m_hasWoken) Guarded([this] { OnDestroy(); });
}

TaskHandle Component::StartRoutine(Routine routine) {
    if (!m_object->IsActiveInScene() || m_isShut) {
        Log::Info("{} starts no routine: {} is inactive", TypeName(typeid(*this)), m_object->Path());
        return {};
    }
    // Set first, because the routine starts running inside the call and may itself cause
    // `StopRoutines`.
    m_hasRoutines = true;
    return RunRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(m_hasRoutines, false)) Service<Scheduler>().EndRoutinesOf(*this);
}

TaskHandle Component::Delay(float seconds, std::function<void()> call) {
    return CallAfter(*this, Seconds(seconds), std::move(call));
}

TaskHandle Component::Repeat(float firstDelay, float interval, std::function<void()> call) {
    return CallEvery(*this, firstDelay, interval, std::move(call));
}

void Component::CancelDelayedCalls() {
    Service<Scheduler>().EndCallsOf(*this);
}

}  // namespace yard
