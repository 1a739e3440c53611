// One slot of a hashed timing wheel: the triggers that the wheel's hand meets there, in a linked list.
#pragma once

#include <cstdint>
#include <unordered_set>

namespace yard {

class HashWheelTimer;
class Timeout;

class HashedWheelSlot {
public:
    explicit HashedWheelSlot(HashWheelTimer& woner) : m_woner(&woner) {}

    /// At the tail; out of any slot it was in.
    void AddTimeout(Timeout& timeout);
    /// Unlinks it and answers the one that followed it.
    Timeout* Remove(Timeout& timeout);
    /// Fires what is due, drops what was cancelled and counts down the rest. Triggers that join the slot
    /// meanwhile wait for the next turn, so that none fires twice in one tick.
    void ExpireTimeouts();
    /// Unlinks every trigger; those still waiting go into `set`.
    void ClearTimeouts(std::unordered_set<Timeout*>& set);
    /// Unlinks the head and answers it; null for an empty slot.
    Timeout* PollTimeout();

    Timeout* Head() const { return m_head; }
    Timeout* Tail() const { return m_tail; }
    HashWheelTimer& Woner() const { return *m_woner; }

private:
    Timeout* m_head = nullptr;
    Timeout* m_tail = nullptr;
    HashWheelTimer* m_woner;
    /// The next trigger of a walk in progress, kept right when a task removes it.
    Timeout* m_cursor = nullptr;
    std::uint64_t m_joinCount = 0;
};

}  // namespace yard
