// Work spread over frames: routines, which are coroutines, and delayed calls.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/scene/Ref.h"

namespace yard {

class Task;

/// A running routine or a pending delayed call. A routine may `co_yield` one to wait for its end.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ref<Task> task) : m_task(task) {}

    bool IsPending() const { return static_cast<bool>(m_task); }
    /// Harmless when the task has ended or never began.
    void Cancel();

private:
    Ref<Task> m_task;
};

/// What a routine waits for; made by the functions below.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame, Task };
    Kind kind = Kind::Frame;
    float seconds = 0;
    TaskHandle task;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}

inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// The return type of a routine. Write routines as member functions with parameters by value, never as lambdas
/// that capture, and start them with `Component::StartRoutine`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always yield_value(Wait next) {
            wait = next;
            return {};
        }

        std::suspend_always yield_value(TaskHandle task) { return yield_value({Wait::Kind::Task, 0, task}); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}

    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }

    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(m_handle); }

    /// Runs to the next `co_yield`; null when the routine has ended instead.
    const Wait* Resume() {
        m_handle.resume();
        return m_handle.done() ? nullptr : &m_handle.promise().wait;
    }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

// For owners that are not components. A task ends with its owner, and never runs in the frame that set it up.

/// Runs `routine` up to its first `co_yield` before returning.
TaskHandle RunRoutine(const Tracked& owner, Routine routine);
TaskHandle CallAfter(const Tracked& owner, Wait wait, std::function<void()> call);
TaskHandle CallEvery(const Tracked& owner, float firstDelay, float interval, std::function<void()> call);

}  // namespace yard
