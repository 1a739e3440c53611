// A hashed timing wheel on the calendar clock: one-shot and repeating calls in whole ticks, advanced by polling.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/timing/HashedWheelSlot.h"
#include "core/timing/Timeout.h"
#include "engine/scene/Ref.h"

namespace yard {

/// Main thread only. Misuse throws an `Error`; a wheel that cannot work throws `std::invalid_argument` or
/// `std::out_of_range` from the constructor.
class HashWheelTimer {
public:
    using Span = Timeout::Span;
    using Callback = Timeout::Callback;
    static constexpr int WorkerStateInit = 0;
    static constexpr int WorkerStateStarted = 1;
    static constexpr int WorkerStateShutdown = 2;

    /// The wheel has `ticksPerWheel` slots rounded up to a power of two, and four idle triggers for each.
    HashWheelTimer(Span tickInterval, int ticksPerWheel);
    ~HashWheelTimer();
    HashWheelTimer(const HashWheelTimer&) = delete;
    HashWheelTimer& operator=(const HashWheelTimer&) = delete;

    /// The first call starts the timer; later ones fire what the ticks since then made due.
    void Tick();
    void Stop() { m_wtState = WorkerStateShutdown; }
    int WheelTimer() const { return m_wtState; }
    /// In calendar ticks.
    std::int64_t StartTime() const { return m_startTime; }

    // Both answer null when every trigger of the pool is in use.
    Ref<Timeout> AddNormalTimeTrigger(Callback task, Span delay);
    /// First after `delay`, then every `interval`, at most once a tick; `finial` follows the last of `times`
    /// runs, and 0 or less repeats for ever.
    Ref<Timeout> AddRepeatTimeTrigger(Callback task, Callback finial, Span interval, int times, Span delay);
    /// Puts a repeating trigger where its next run falls: an interval after its last, or the next tick if late.
    void AttemperTimeTriggerToNext(Timeout& timeout);

    /// An idle trigger, which is then the caller's to give back.
    Timeout& GetTimeOut();
    /// Only this wheel's own triggers, each once; a second return is ignored.
    void PutBack(Timeout& o);

    /// The smallest power of two that is not less; 1 for anything up to 1.
    static int NormalizeTicksPerWheel(int ticksPerWheel);
    static std::vector<HashedWheelSlot> CreateWheel(HashWheelTimer& owner, int ticksPerWheel);

private:
    friend class HashedWheelSlot;
    void _AfterExpiry(Timeout& timeout);
    void _RequireRunning() const;
    Timeout* _TakeForTrigger(const Callback& task, Span delay);
    /// `ticksAhead` from the tick in hand; never into a tick that has been walked already.
    void _Schedule(Timeout& timeout, std::int64_t ticksAhead);
    std::int64_t _TicksOf(Span span) const { return span.count() / m_tickInterval; }

    std::int64_t m_tickInterval;
    std::int64_t m_tickDuration;
    std::vector<HashedWheelSlot> m_wheel;
    std::int64_t m_mask;
    /// Every trigger the wheel has; `m_timePool` holds the idle ones, first in, first out.
    std::deque<Timeout> m_timeouts;
    std::vector<Timeout*> m_timePool;
    std::size_t m_poolFront = 0;
    std::size_t m_poolCount = 0;
    int m_wtState = WorkerStateInit;
    std::int64_t m_startTime = 0;
    std::int64_t m_ticks = 0;
    /// While a tick walks its slot: that tick is spent.
    bool m_isExpiring = false;
};

}  // namespace yard
