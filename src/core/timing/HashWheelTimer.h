// A hashed timing wheel on the calendar clock: one-shot and repeating calls, advanced by polling.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <vector>

#include "engine/scene/Ref.h"

namespace yard {

/// A trigger; handles to it die when it has run for the last time.
class Timeout : public Tracked {
public:
    bool Cancel() { return m_isCanceled = true; }
    bool Canceled() const { return m_isCanceled; }
    bool IsRepeat() const { return m_isRepeat; }
    std::chrono::milliseconds Interval() const { return m_interval; }

private:
    friend class HashWheelTimer;
    void _Reset();

    std::function<void()> m_task;
    std::function<void()> m_finialTask;
    std::chrono::milliseconds m_interval{0};
    std::int64_t m_dueTick = 0;
    /// Left to run; 0 or less is endless.
    int m_repeatTimes = 1;
    bool m_isRepeat = false;
    bool m_isCanceled = false;
};

class HashWheelTimer {
public:
    using Span = std::chrono::milliseconds;
    enum class State { WorkerStateInit, WorkerStateStarted, WorkerStateShutdown };

    /// Throws `std::invalid_argument` or `std::out_of_range` for a wheel that cannot work.
    HashWheelTimer(Span tickInterval, int ticksPerWheel);
    /// The smallest power of two that is not less.
    static int NormalizeTicksPerWheel(int ticksPerWheel);

    /// The first call starts the timer. A repeating trigger fires at most once a tick.
    void Tick();
    void Stop() { m_state = State::WorkerStateShutdown; }
    State WheelTimer() const { return m_state; }
    /// In calendar ticks.
    std::int64_t StartTime() const { return m_startTime; }

    // Both throw an `Error` unless the timer runs, and answer null when four triggers for each slot are pending.
    Ref<Timeout> AddNormalTimeTrigger(std::function<void()> task, Span delay);
    /// `finial` follows the last of `times` runs; 0 or less repeats for ever.
    Ref<Timeout> AddRepeatTimeTrigger(std::function<void()> task, std::function<void()> finial, Span interval,
                                      int times, Span delay);

private:
    using Slot = std::list<Timeout>;

    Span _Elapsed() const;
    Slot& _SlotOf(std::int64_t tick) { return m_wheel[tick & (m_wheel.size() - 1)]; }
    void _Schedule(Slot& from, Slot::iterator timeout, Span delay);
    void _ExpireTimeouts(Slot& slot);
    static bool _Fire(Timeout& timeout);

    Span m_tickInterval;
    std::vector<Slot> m_wheel;
    Slot m_timePool;
    State m_state = State::WorkerStateInit;
    std::int64_t m_startTime = 0;
    std::int64_t m_ticks = 0;
};

}  // namespace yard
