/*
 * Keeps the triggers of one slot in a doubly linked list threaded through the triggers themselves,
 * and walks it when the timer reaches the slot. Each trigger that is cancelled or fired is
 * unlinked first and then handed back to the timer, which may put it into this same list again.
 */
#include "core/timing/HashedWheelSlot.h"

#include "core/timing/HashWheelTimer.h"
#include "core/timing/Timeout.h"

namespace yard {

void HashedWheelSlot::AddTimeout(Timeout& timeout) {
    if (timeout.m_slot) timeout.m_slot->Remove(timeout);  // a trigger is in one list at a time
    timeout.m_slot = this;
    timeout.m_joinedAt = m_joinCount++;
    timeout.m_prev = m_tail;
    timeout.m_next = nullptr;
    (m_tail ? m_tail->m_next : m_head) = &timeout;
    m_tail = &timeout;
}

Timeout* HashedWheelSlot::Remove(Timeout& timeout) {
    Timeout* const next = timeout.m_next;
    (timeout.m_prev ? timeout.m_prev->m_next : m_head) = next;
    (next ? next->m_prev : m_tail) = timeout.m_prev;
    // A task may remove the very trigger the walk would visit next, so the walk moves on to its
    // successor.
    if (m_cursor == &timeout) m_cursor = next;
    timeout.m_prev = nullptr;
    timeout.m_next = nullptr;
    timeout.m_slot = nullptr;
    return next;
}

void HashedWheelSlot::ExpireTimeouts() {
    // Join numbers rise towards the tail, so the first newcomer ends the walk. If five triggers
    // joined as 0 to 4, one rescheduled now gets 5 and waits.
    const std::uint64_t walkStart = m_joinCount;
    m_cursor = m_head;
    while (m_cursor && m_cursor->m_joinedAt < walkStart) {
        Timeout& timeout = *m_cursor;
        m_cursor = timeout.m_next;
        if (timeout.Canceled()) {
            Remove(timeout);
            m_woner->PutBack(timeout);
        } else if (timeout.m_remainingRounds > 0) {
            --timeout.m_remainingRounds;
        } else {
            Remove(timeout);
            timeout.Expire();
            m_woner->_AfterExpiry(timeout);
        }
    }
    m_cursor = nullptr;
}

void HashedWheelSlot::ClearTimeouts(std::unordered_set<Timeout*>& set) {
    while (Timeout* timeout = PollTimeout()) {
        if (timeout->State() == Timeout::StInit) set.insert(timeout);
    }
}

Timeout* HashedWheelSlot::PollTimeout() {
    Timeout* const head = m_head;
    if (head) Remove(*head);
    return head;
}

}  // namespace yard
