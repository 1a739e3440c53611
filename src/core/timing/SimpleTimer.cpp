/*
 * Adds each late frame's scaled time to every timer, and drops a timer before calling its
 * listener.
 */
#include "core/timing/SimpleTimer.h"

#include "core/access/SingletonMono.h"
#include "engine/system/Time.h"

namespace yard {

SimpleTimer& SimpleTimer::Instance() {
    return PersistentComponent<SimpleTimer>("SimpleTimer");
}

std::int64_t SimpleTimer::StartTiming(const Tracked& owner, float delayTime, std::function<void()> listener) {
    return m_timers.Add({owner.Life(), std::move(listener), delayTime});
}

void SimpleTimer::OnLateFrame() {
    m_timers.ForEachNewestFirst([this](std::int64_t id, TimePlayer& timer) {
        timer.time += Time::Delta();
        if (timer.time < timer.delayTime) return;
        // Moved out and removed first, because the listener may start or stop timers, which can
        // shift the list's storage and leave `timer` dangling.
        const TimePlayer due = std::move(timer);
        m_timers.Remove(id);
        if (due.onPlay && due.owner.IsAlive()) Guarded(due.onPlay);
    });
}

}  // namespace yard
