#include "core/timing/HashWheelTimer.h"

#include <fmt/format.h>

#include <bit>
#include <limits>

#include "engine/system/Error.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

constexpr int kLongestWheel = 1 << 30;
constexpr std::size_t kTimeoutsPerSlot = 4;

void Validate(std::int64_t intervalMs, int ticksPerWheel) {
    constexpr int kLongestIntervalMs = std::numeric_limits<int>::max();
    constexpr std::string_view kBadInterval = " TickInterval must be greater than 0: ";
    if (intervalMs <= 0) throw std::invalid_argument(fmt::format("{}{}", kBadInterval, intervalMs));
    if (intervalMs > kLongestIntervalMs) {
        throw std::invalid_argument(
            fmt::format("{}must be less than or equal to {} ms.", kBadInterval, kLongestIntervalMs));
    }
    if (ticksPerWheel <= 0) throw std::invalid_argument("ticksPerWheel");
    if (ticksPerWheel > kLongestWheel) {
        throw std::out_of_range(fmt::format("TicksPerWheel may not be greater than 2^30: {}", ticksPerWheel));
    }
    const auto limit = std::numeric_limits<std::int64_t>::max() / HashWheelTimer::NormalizeTicksPerWheel(ticksPerWheel);
    if (intervalMs * Clock::kTicksPerMillisecond >= limit) {
        throw std::invalid_argument(
            fmt::format("tickInterval: {} (expected: 0 < tickInterval in nanos < {}", intervalMs, limit));
    }
}

}  // namespace

void Timeout::_Reset() {
    *this = {};
    _RenewLife();
}

HashWheelTimer::HashWheelTimer(Span tickInterval, int ticksPerWheel) : m_tickInterval(tickInterval) {
    Validate(tickInterval.count(), ticksPerWheel);
    m_wheel.resize(NormalizeTicksPerWheel(ticksPerWheel));
    m_timePool.resize(kTimeoutsPerSlot * m_wheel.size());
}

int HashWheelTimer::NormalizeTicksPerWheel(int ticksPerWheel) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(ticksPerWheel, 1))));
}

void HashWheelTimer::Tick() {
    if (m_state == State::WorkerStateInit) {
        m_startTime = Clock::UtcTicks();
        m_state = State::WorkerStateStarted;
    }
    const std::int64_t target = _Elapsed() / m_tickInterval;
    for (; m_state == State::WorkerStateStarted && m_ticks < target; ++m_ticks) _ExpireTimeouts(_SlotOf(m_ticks));
}

Ref<Timeout> HashWheelTimer::AddNormalTimeTrigger(std::function<void()> task, Span delay) {
    if (m_state == State::WorkerStateShutdown) throw Error("The WheelTime was Shutdown,please check again.");
    if (m_state == State::WorkerStateInit) throw Error("The WheelTime not start,please start first.");
    if (!task) throw Error("task is null");
    if (m_timePool.empty()) return nullptr;
    if (_Elapsed() + delay <= Span(0)) throw Error("触发时间必须比当前时间晚.");

    Timeout& timeout = m_timePool.front();
    timeout.m_task = std::move(task);
    _Schedule(m_timePool, m_timePool.begin(), delay);
    return timeout;
}

Ref<Timeout> HashWheelTimer::AddRepeatTimeTrigger(std::function<void()> task, std::function<void()> finial,
                                                  Span interval, int times, Span delay) {
    const Ref<Timeout> timeout = AddNormalTimeTrigger(std::move(task), delay);
    if (timeout) {
        timeout->m_isRepeat = true;
        timeout->m_finialTask = std::move(finial);
        timeout->m_interval = interval;
        timeout->m_repeatTimes = times;
    }
    return timeout;
}

HashWheelTimer::Span HashWheelTimer::_Elapsed() const {
    return Span((Clock::UtcTicks() - m_startTime) / Clock::kTicksPerMillisecond);
}

void HashWheelTimer::_Schedule(Slot& from, Slot::iterator timeout, Span delay) {
    timeout->m_dueTick = m_ticks + std::max<std::int64_t>(delay / m_tickInterval, 1);
    Slot& slot = _SlotOf(timeout->m_dueTick);
    slot.splice(slot.end(), from, timeout);
}

void HashWheelTimer::_ExpireTimeouts(Slot& slot) {
    for (auto next = slot.begin(); next != slot.end();) {
        const auto timeout = next++;
        if (!timeout->m_isCanceled && timeout->m_dueTick > m_ticks) continue;
        if (!timeout->m_isCanceled && _Fire(*timeout)) {
            _Schedule(slot, timeout, timeout->m_interval);
        } else {
            timeout->_Reset();
            m_timePool.splice(m_timePool.end(), slot, timeout);
        }
    }
}

/// True when it is to run again.
bool HashWheelTimer::_Fire(Timeout& timeout) {
    Guarded(timeout.m_task);
    const bool isLast = timeout.m_repeatTimes > 0 && --timeout.m_repeatTimes == 0;
    if (isLast && timeout.m_finialTask) Guarded(timeout.m_finialTask);
    return !isLast && !timeout.m_isCanceled;
}

}  // namespace yard
