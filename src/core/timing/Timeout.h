// One trigger of a hashed timing wheel: its callbacks, its state and its place in a slot of the wheel.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/scene/Ref.h"

namespace yard {

class HashWheelTimer;
class HashedWheelSlot;

/// What the one who added a trigger may do with it.
class ITimeout {
public:
    virtual bool Cancel() = 0;

protected:
    ~ITimeout() = default;
};

/// Owned and pooled by its timer; handles to it die when it goes back to the pool.
class Timeout final : public ITimeout, public Tracked {
public:
    using Span = std::chrono::milliseconds;
    using Callback = std::function<void()>;
    static constexpr int StInit = 0;
    static constexpr int StCanceled = 1;
    static constexpr int StExpired = 2;

    explicit Timeout(HashWheelTimer& timer) : m_timer(&timer) {}
    Timeout(const Timeout&) = delete;
    Timeout& operator=(const Timeout&) = delete;

    /// `deadline` counts from the timer's start.
    void SetNormal(Callback task, Span deadline);
    void SetRepeat(Callback task, Callback finial, Span interval, int times);
    void Reset();
    void WaitForNextTriggle() { m_state = StInit; }
    /// It leaves its slot when the wheel next passes there.
    bool Cancel() override;
    void Remove();
    /// Runs the task, and after the last repetition the final task; where it goes next is the slot's affair.
    void Expire();

    /// For a one-shot the deadline from the timer's start, for a repeating one the interval.
    Span Deadline() const { return m_deadline; }
    Span Interval() const { return m_deadline; }
    /// In calendar ticks; 0, the earliest date, until it first fires.
    std::int64_t LastTriggleTime() const { return m_lastTriggerTime; }
    /// Full turns of the wheel still to wait.
    std::int64_t RemainingRounds() const { return m_remainingRounds; }
    int State() const { return m_state; }
    bool Canceled() const { return m_state == StCanceled; }
    bool Expired() const { return m_state == StExpired; }
    bool IsRepeat() const { return m_isRepeat; }
    HashWheelTimer& Timer() const { return *m_timer; }
    const Callback& Task() const { return m_task; }
    Timeout* Next() const { return m_next; }
    Timeout* Prev() const { return m_prev; }
    HashedWheelSlot* Slot() const { return m_slot; }

private:
    friend class HashedWheelSlot;
    friend class HashWheelTimer;
    void _Retire() { _RenewLife(); }

    HashWheelTimer* m_timer;
    Span m_deadline{0};
    std::int64_t m_lastTriggerTime = 0;
    Callback m_task;
    Callback m_finialTask;
    /// Runs left; -1 repeats for ever.
    int m_repeatTimes = -1;
    int m_state = StInit;
    std::int64_t m_remainingRounds = 0;
    Timeout* m_next = nullptr;
    Timeout* m_prev = nullptr;
    HashedWheelSlot* m_slot = nullptr;
    bool m_isRepeat = false;
    /// In its timer's pool.
    bool m_isIdle = false;
    /// When it joined its slot, counted by the slot: a walk of the slot meets only those older than the walk.
    std::uint64_t m_joinedAt = 0;
};

}  // namespace yard
