/*
 * Turns elapsed calendar time into whole ticks and walks one slot of a ring for each, firing the
 * callbacks that are due there. The Add methods take a trigger from a fixed pool, and `_Schedule`
 * chooses its slot and how many turns it must wait. Once a trigger has fired, its slot hands it to
 * `_AfterExpiry`, which schedules it again or returns it to the pool. `Tick` must run once before
 * triggers can be added, and after `Stop` no further slot is walked.
 */
#include "core/timing/HashWheelTimer.h"

#include <fmt/format.h>

#include <bit>
#include <limits>
#include <stdexcept>

#include "engine/system/Error.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

// The largest power of two an `int` can hold, so rounding a permitted size up still fits.
constexpr int kLongestWheel = 1 << 30;
constexpr std::size_t kTimeoutsPerSlot = 4;
constexpr char kNotMine[] = "SomeOne Timeout not belong this wheel.";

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
    // Keeps the length of one whole turn, slots times tick duration, within 64 bits. The rounded
    // size is used because that is what the wheel will have.
    const auto limit = std::numeric_limits<std::int64_t>::max() / HashWheelTimer::NormalizeTicksPerWheel(ticksPerWheel);
    if (intervalMs * Clock::kTicksPerMillisecond >= limit) {
        throw std::invalid_argument(
            fmt::format("tickInterval: {} (expected: 0 < tickInterval in nanos < {}", intervalMs, limit));
    }
}

/// Marks the tick in hand as spent for as long as its slot is walked.
class ExpiringScope {
public:
    explicit ExpiringScope(bool& isExpiring) : m_isExpiring(isExpiring) { m_isExpiring = true; }
    // Clearing the flag here covers a walk that throws; left set, it would make every later `Tick`
    // return at once.
    ~ExpiringScope() { m_isExpiring = false; }
    ExpiringScope(const ExpiringScope&) = delete;
    ExpiringScope& operator=(const ExpiringScope&) = delete;

private:
    bool& m_isExpiring;
};

}  // namespace

HashWheelTimer::HashWheelTimer(Span tickInterval, int ticksPerWheel)
    : m_tickInterval(tickInterval.count()), m_tickDuration(tickInterval.count() * Clock::kTicksPerMillisecond) {
    Validate(tickInterval.count(), ticksPerWheel);
    m_wheel = CreateWheel(*this, ticksPerWheel);
    // With a power-of-two size, `tick & m_mask` is the tick modulo the size: 8 slots give mask 7,
    // and tick 10 falls in slot 2.
    m_mask = std::ssize(m_wheel) - 1;
    // The pool does not grow later: asking for 60 slots gives 64, and so 256 triggers.
    const std::size_t poolSize = kTimeoutsPerSlot * m_wheel.size();
    m_timePool.resize(poolSize);
    for (std::size_t index = 0; index < poolSize; ++index) {
        // Growing a deque at its end leaves its elements where they are, so the pointers kept in
        // the pool stay good.
        Timeout& timeout = m_timeouts.emplace_back(*this);
        timeout.m_isIdle = true;
        m_timePool[index] = &timeout;
    }
    m_poolCount = poolSize;
}

HashWheelTimer::~HashWheelTimer() {
    Stop();
    m_poolCount = 0;
}

int HashWheelTimer::NormalizeTicksPerWheel(int ticksPerWheel) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(ticksPerWheel, 1))));
}

std::vector<HashedWheelSlot> HashWheelTimer::CreateWheel(HashWheelTimer& owner, int ticksPerWheel) {
    return std::vector<HashedWheelSlot>(NormalizeTicksPerWheel(ticksPerWheel), HashedWheelSlot(owner));
}

void HashWheelTimer::Tick() {
    if (m_isExpiring) return;  // a task that ticks its own timer
    if (m_wtState == WorkerStateInit) {
        m_startTime = Clock::UtcTicks();
        m_wtState = WorkerStateStarted;
    }
    // A tick is walked once its whole duration has passed: with 100 ms ticks, 250 ms after the
    // start the target is 2, and ticks 0 and 1 are walked. A late poll catches up on all it
    // missed.
    const std::int64_t target = (Clock::UtcTicks() - m_startTime) / m_tickDuration;
    // The state is read again for each tick, so a task that calls `Stop` ends the catching up.
    while (m_wtState == WorkerStateStarted && m_ticks < target) {
        {
            const ExpiringScope expiring(m_isExpiring);
            m_wheel[m_ticks & m_mask].ExpireTimeouts();
        }
        // Counted only after the walk, so tasks that schedule during it still see the tick in
        // hand; `_Schedule` allows for that through `m_isExpiring`.
        ++m_ticks;
    }
}

Ref<Timeout> HashWheelTimer::AddNormalTimeTrigger(Callback task, Span delay) {
    Timeout* timeout = _TakeForTrigger(task, delay);
    if (!timeout) return nullptr;
    const Span sinceStart((Clock::UtcTicks() - m_startTime) / Clock::kTicksPerMillisecond);
    timeout->SetNormal(std::move(task), sinceStart + delay);
    // The delay is cut to whole ticks, with a minimum of one. On 100 ms ticks 250 ms gives 2, so a
    // trigger added during tick 5 is due at tick 7, which is walked 800 ms after the start.
    _Schedule(*timeout, std::max<std::int64_t>(_TicksOf(delay), 1));
    return timeout;
}

Ref<Timeout> HashWheelTimer::AddRepeatTimeTrigger(Callback task, Callback finial, Span interval, int times,
                                                  Span delay) {
    Timeout* timeout = _TakeForTrigger(task, delay);
    if (!timeout) return nullptr;
    timeout->SetRepeat(std::move(task), std::move(finial), interval, times);
    _Schedule(*timeout, std::max<std::int64_t>(_TicksOf(delay), 1));
    return timeout;
}

void HashWheelTimer::AttemperTimeTriggerToNext(Timeout& timeout) {
    _RequireRunning();
    if (&timeout.Timer() != this || timeout.m_isIdle) throw Error(kNotMine);
    timeout.Remove();
    timeout.WaitForNextTriggle();
    // The last run is stamped just before its task starts, so a task that runs longer than the
    // interval makes the next run late.
    const std::int64_t nextRun = timeout.LastTriggleTime() + timeout.Interval().count() * Clock::kTicksPerMillisecond;
    // An interval shorter than a tick comes to the next tick, like a late one.
    _Schedule(timeout, nextRun > Clock::UtcTicks() ? _TicksOf(timeout.Interval()) : 1);
}

Timeout& HashWheelTimer::GetTimeOut() {
    if (m_poolCount == 0) throw Error("Timeout not enough please check design");
    // The pool is a ring: idle triggers start at `m_poolFront` and run on for `m_poolCount`
    // places, wrapping at the end.
    Timeout& timeout = *m_timePool[m_poolFront];
    m_poolFront = (m_poolFront + 1) % m_timePool.size();
    --m_poolCount;
    timeout.m_isIdle = false;
    return timeout;
}

void HashWheelTimer::PutBack(Timeout& o) {
    // A full pool means that every trigger is idle, so one that claims to be in use cannot be
    // taken in.
    if (&o.Timer() != this || (!o.m_isIdle && m_poolCount == m_timePool.size())) throw Error(kNotMine);
    if (o.m_isIdle) return;
    o.Remove();
    o.Reset();
    // Handles given out for the finished use die here, so they cannot reach the trigger's next
    // user.
    o._Retire();
    o.m_isIdle = true;
    // The first free place follows the last idle trigger: with 8 places, front 6 and 3 idle, that
    // is index 1.
    m_timePool[(m_poolFront + m_poolCount) % m_timePool.size()] = &o;
    ++m_poolCount;
}

void HashWheelTimer::_AfterExpiry(Timeout& timeout) {
    // A repeating trigger cancelled by its own task, or whose task stopped the wheel, goes no further.
    const bool isAgain = timeout.IsRepeat() && timeout.m_repeatTimes != 0 && timeout.Expired();
    if (isAgain && m_wtState == WorkerStateStarted) {
        AttemperTimeTriggerToNext(timeout);
    } else {
        PutBack(timeout);
    }
}

void HashWheelTimer::_RequireRunning() const {
    if (m_wtState == WorkerStateShutdown) throw Error("The WheelTime was Shutdown,please check again.");
    if (m_wtState == WorkerStateInit) throw Error("The WheelTime not start,please start first.");
}

Timeout* HashWheelTimer::_TakeForTrigger(const Callback& task, Span delay) {
    // All the checks come before a trigger is taken, so a refused call leaves the pool as it was.
    _RequireRunning();
    if (!task) throw Error("task is null");
    if (m_poolCount == 0) return nullptr;
    if (Clock::UtcTicks() + delay.count() * Clock::kTicksPerMillisecond <= m_startTime) {
        throw Error("触发时间必须比当前时间晚.");
    }
    Timeout& timeout = GetTimeOut();
    timeout.Reset();
    return &timeout;
}

void HashWheelTimer::_Schedule(Timeout& timeout, std::int64_t ticksAhead) {
    // During a walk the tick in hand no longer counts as a chance to fire, so counting starts from
    // the one after it.
    const std::int64_t firstUnspent = m_ticks + (m_isExpiring ? 1 : 0);
    const std::int64_t due = std::max(m_ticks + ticksAhead, firstUnspent);
    // Counts the visits to the slot that come before the due one. With 8 slots at tick 5, 8 ticks
    // ahead is tick 13, again slot 5. Outside a walk, tick 5 is still to come, so (13 - 5) / 8
    // gives 1 round; during it, (13 - 6) / 8 gives 0.
    timeout.m_remainingRounds = (due - firstUnspent) / std::ssize(m_wheel);
    m_wheel[due & m_mask].AddTimeout(timeout);
}

}  // namespace yard
