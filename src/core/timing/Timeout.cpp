#include "core/timing/Timeout.h"

#include "core/timing/HashedWheelSlot.h"
#include "engine/system/Error.h"
#include "engine/system/Time.h"

namespace yard {

void Timeout::SetNormal(Callback task, Span deadline) {
    m_task = std::move(task);
    m_deadline = deadline;
    m_isRepeat = false;
}

void Timeout::SetRepeat(Callback task, Callback finial, Span interval, int times) {
    m_task = std::move(task);
    m_finialTask = std::move(finial);
    m_deadline = interval;
    m_repeatTimes = times > 0 ? times : -1;
    m_isRepeat = true;
}

void Timeout::Reset() {
    m_task = nullptr;
    m_finialTask = nullptr;
    m_isRepeat = false;
    m_repeatTimes = -1;
    m_deadline = Span(0);
    m_state = StInit;
    m_lastTriggerTime = 0;
    m_remainingRounds = 0;
}

bool Timeout::Cancel() {
    m_state = StCanceled;
    return true;
}

void Timeout::Remove() {
    if (m_slot) m_slot->Remove(*this);
}

namespace {

/// Runs `callback` from outside its slot, so that a callback that resets its own trigger does not destroy itself
/// while it runs. A callback put in its place meanwhile is kept.
void RunOnce(Timeout::Callback& callback) {
    Timeout::Callback running = std::move(callback);
    callback = nullptr;
    Guarded(running);
    if (!callback) callback = std::move(running);
}

}  // namespace

void Timeout::Expire() {
    m_state = StExpired;
    if (m_task) {
        m_lastTriggerTime = Clock::UtcTicks();
        RunOnce(m_task);
    }
    // An endless one keeps -1 rather than count down past the smallest integer.
    if (m_isRepeat && m_repeatTimes > 0 && --m_repeatTimes == 0 && m_finialTask) RunOnce(m_finialTask);
}

}  // namespace yard
