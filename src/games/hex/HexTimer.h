// Every delay of the hexagon game, so that all of them can be called off together.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace yard {

// Calls a function after a duration, once or in a loop, on game time or real time. The nested
// manager shares ownership of a registered timer, so the caller may drop the pointer that New
// returns. A timer that is completed, cancelled or has lost its owner counts as done: Update skips
// it and the manager's next tick removes it.
class HexTimer {
public:
    using Ptr = std::shared_ptr<HexTimer>;
    using OnComplete = std::function<void()>;
    using OnUpdate = std::function<void(float elapsedSeconds)>;

    /// Ticks the timers; it goes with the scene in which it was made.
    class TimerManager : public Component {
    public:
        void RegisterTimer(Ptr timer) { m_timersToAdd.push_back(std::move(timer)); }
        void CancelAllTimers();
        void PauseAllTimers();
        void ResumeAllTimers();
        void UpdateAllTimers();

    private:
        void OnFrame() override { UpdateAllTimers(); }

        std::vector<Ptr> m_timers;
        // Timers made since the last tick; UpdateAllTimers takes them over before it walks
        // m_timers.
        std::vector<Ptr> m_timersToAdd;
    };

    HexTimer(float duration, OnComplete onComplete, OnUpdate onUpdate, bool isLooped, bool useRealTime,
             const Tracked* owner);

    static Ptr New(float duration, OnComplete onComplete, OnUpdate onUpdate = {}, bool isLooped = false,
                   bool useRealTime = false, const Tracked* owner = nullptr);
    /// A plain delay that ends with `owner`.
    static Ptr New(const Tracked& owner, float duration, OnComplete onComplete) {
        return New(duration, std::move(onComplete), {}, false, false, &owner);
    }

    // These three ignore a null timer.
    static void Cancel(const Ptr& timer);
    static void Pause(const Ptr& timer);
    static void Resume(const Ptr& timer);
    static void CancelAllRegisteredTimers();
    static void PauseAll();
    static void ResumeAll();

    void Cancel();
    void Pause();
    void Resume();

    float Duration() const { return m_duration; }
    bool IsLooped() const { return m_isLooped; }
    // Update reads the flag after the completion callback, so that callback can still end its own
    // loop.
    void setIsLooped(bool isLooped) { m_isLooped = isLooped; }
    bool UsesRealTime() const { return m_usesRealTime; }
    bool IsCompleted() const { return m_isCompleted; }
    bool IsPaused() const { return m_timeElapsedBeforePause.has_value(); }
    bool IsCancelled() const { return m_timeElapsedBeforeCancel.has_value(); }
    // Update tests this first, so callbacks that capture the owner are not run on a tick that
    // begins after its end.
    bool IsOwnerDestroyed() const { return m_autoDestroyOwner && !m_autoDestroyOwner->IsAlive(); }
    bool IsDone() const { return IsCompleted() || IsCancelled() || IsOwnerDestroyed(); }

    float GetTimeElapsed() const;
    float GetTimeRemaining() const { return m_duration - GetTimeElapsed(); }
    // Needs a duration other than zero. One second into a duration of 4 gives 0.25, and 0.75
    // remaining.
    float GetRatioComplete() const { return GetTimeElapsed() / m_duration; }
    float GetRatioRemaining() const { return GetTimeRemaining() / m_duration; }

private:
    float GetWorldTime() const;
    float GetFireTime() const { return m_startTime + m_duration; }
    float GetTimeDelta() const { return GetWorldTime() - m_lastUpdateTime; }
    void Update();

    float m_duration;
    bool m_isLooped;
    bool m_usesRealTime;
    bool m_isCompleted = false;
    OnComplete m_onComplete;
    OnUpdate m_onUpdate;
    // Keep this below m_usesRealTime: members are initialised in declaration order, and the first
    // start time is read from the clock which that flag picks.
    float m_startTime;
    float m_lastUpdateTime;
    std::optional<float> m_timeElapsedBeforeCancel;
    std::optional<float> m_timeElapsedBeforePause;
    std::optional<Lifetime> m_autoDestroyOwner;
};

}  // namespace yard
