/*
 * Runs delayed and repeating callbacks on a scene component that ticks them. New builds a timer
 * and hands it to the manager, which updates it each frame and drops it once it is done. A timer
 * keeps no countdown: it compares its clock with m_startTime plus m_duration, so a pause works by
 * pushing m_startTime forward.
 */
#include "games/hex/HexTimer.h"

#include <utility>

#include "core/access/InstanceGetter.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Error.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

using ManagerSlot = InstanceGetter<HexTimer::TimerManager>;

HexTimer::TimerManager& RequireManager() {
    // A manager already placed in the scene is preferred to a new one. Filling the slot also lets
    // the static bulk calls find it, since they create none.
    if (!ManagerSlot::instance()) {
        auto* placed = FindComponent<HexTimer::TimerManager>();
        ManagerSlot::setInstance(placed ? placed : &SceneObject::Create("TimerManager").Add<HexTimer::TimerManager>());
    }
    return *ManagerSlot::instance();
}

}  // namespace

HexTimer::HexTimer(float duration, OnComplete onComplete, OnUpdate onUpdate, bool isLooped, bool useRealTime,
                   const Tracked* owner)
    : m_duration(duration),
      m_isLooped(isLooped),
      m_usesRealTime(useRealTime),
      m_onComplete(std::move(onComplete)),
      m_onUpdate(std::move(onUpdate)),
      m_startTime(GetWorldTime()),
      m_lastUpdateTime(m_startTime) {
    if (owner) m_autoDestroyOwner = owner->Life();
}

HexTimer::Ptr HexTimer::New(float duration, OnComplete onComplete, OnUpdate onUpdate, bool isLooped, bool useRealTime,
                            const Tracked* owner) {
    Ptr timer =
        std::make_shared<HexTimer>(duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime, owner);
    RequireManager().RegisterTimer(timer);
    return timer;
}

void HexTimer::Cancel(const Ptr& timer) {
    if (timer) timer->Cancel();
}

void HexTimer::Pause(const Ptr& timer) {
    if (timer) timer->Pause();
}

void HexTimer::Resume(const Ptr& timer) {
    if (timer) timer->Resume();
}

void HexTimer::CancelAllRegisteredTimers() {
    if (const auto manager = ManagerSlot::instance()) manager->CancelAllTimers();
}

void HexTimer::PauseAll() {
    if (const auto manager = ManagerSlot::instance()) manager->PauseAllTimers();
}

void HexTimer::ResumeAll() {
    if (const auto manager = ManagerSlot::instance()) manager->ResumeAllTimers();
}

void HexTimer::Cancel() {
    if (IsDone()) return;
    // Read while a pause is still recorded, so a timer cancelled during a pause keeps the elapsed
    // time at which it was paused.
    m_timeElapsedBeforeCancel = GetTimeElapsed();
    m_timeElapsedBeforePause.reset();
}

void HexTimer::Pause() {
    if (!IsPaused() && !IsDone()) m_timeElapsedBeforePause = GetTimeElapsed();
}

void HexTimer::Resume() {
    if (!IsDone()) m_timeElapsedBeforePause.reset();
}

float HexTimer::GetTimeElapsed() const {
    if (m_isCompleted || GetWorldTime() >= GetFireTime()) return m_duration;
    return m_timeElapsedBeforeCancel.value_or(m_timeElapsedBeforePause.value_or(GetWorldTime() - m_startTime));
}

float HexTimer::GetWorldTime() const {
    return m_usesRealTime ? Time::RealNow() : Time::Now();
}

void HexTimer::Update() {
    if (IsDone()) return;
    // Started at 10 with a duration of 5 and paused from 12 to 15, the start moves to 13 and the
    // timer fires at 18. This must come before m_lastUpdateTime is renewed, or the delta would be
    // zero.
    if (IsPaused()) m_startTime += GetTimeDelta();
    m_lastUpdateTime = GetWorldTime();
    if (IsPaused()) return;

    if (m_onUpdate) Guarded([this] { m_onUpdate(GetTimeElapsed()); });
    if (GetWorldTime() < GetFireTime()) return;
    if (m_onComplete) Guarded(m_onComplete);
    if (m_isLooped) {
        // A loop restarts from now, not from the planned moment: a duration of 1 reached at 1.02
        // is next due at 2.02.
        m_startTime = GetWorldTime();
    } else {
        m_isCompleted = true;
    }
}

void HexTimer::TimerManager::CancelAllTimers() {
    for (const Ptr& timer : std::exchange(m_timers, {})) timer->Cancel();
    m_timersToAdd.clear();
}

void HexTimer::TimerManager::PauseAllTimers() {
    for (const Ptr& timer : m_timers) timer->Pause();
}

void HexTimer::TimerManager::ResumeAllTimers() {
    for (const Ptr& timer : m_timers) timer->Resume();
}

void HexTimer::TimerManager::UpdateAllTimers() {
    // New timers join here, not in RegisterTimer, so one made by a callback waits for the next
    // tick and cannot grow the list during the loop.
    m_timers.insert(m_timers.end(), m_timersToAdd.begin(), m_timersToAdd.end());
    m_timersToAdd.clear();
    // By index and by copy: an action may cancel all timers, which empties the list.
    for (std::size_t i = 0; i < m_timers.size(); ++i) Ptr(m_timers[i])->Update();
    std::erase_if(m_timers, [](const Ptr& timer) { return timer->IsDone(); });
}

}  // namespace yard
