/*
 * Runs routines and delayed calls as tasks, each recorded with the life of its owner. A task
 * stores what it waits for; RunFrame resumes those that are due, and RunEndOfFrame serves the
 * end-of-frame waits and then drops ended tasks from the list.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/system/Error.h"
#include "engine/system/Service.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

/// A wait of exactly n frames must not take n + 1 through rounding.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void TaskHandle::Cancel() {
    if (m_task) m_task->End();
}

void Routine::promise_type::unhandled_exception() {
    ReportCurrentException();
}

TaskHandle RunRoutine(const Tracked& owner, Routine routine) {
    Scheduler& scheduler = Service<Scheduler>();
    Task& task = scheduler.Add(owner);
    task.routine = std::move(routine);
    // The routine runs up to its first wait before the caller gets the handle.
    scheduler.Resume(task);
    return TaskHandle(task);
}

TaskHandle CallAfter(const Tracked& owner, Wait wait, std::function<void()> call) {
    Scheduler& scheduler = Service<Scheduler>();
    Task& task = scheduler.Add(owner);
    task.call = std::move(call);
    scheduler.BeginWait(task, wait);
    return TaskHandle(task);
}

TaskHandle CallEvery(const Tracked& owner, float firstDelay, float interval, std::function<void()> call) {
    Scheduler& scheduler = Service<Scheduler>();
    Task& task = scheduler.Add(owner);
    task.call = std::move(call);
    task.interval = interval;
    scheduler.BeginWait(task, Seconds(firstDelay));
    return TaskHandle(task);
}

Task& Scheduler::Add(const Tracked& owner) {
    Task& task = *m_tasks.emplace_back(std::make_unique<Task>());
    task.owner = owner.Life();
    return task;
}

void Scheduler::BeginWait(Task& task, Wait wait) {
    const TimeState& time = Service<TimeState>();
    task.wait = wait;
    task.dueTime = (wait.kind == Wait::Kind::RealSeconds ? time.realNow : time.now) + wait.seconds;
    task.waitingSinceFrame = time.frameCount;
}

void Scheduler::Resume(Task& task) {
    if (task.routine) {
        const Wait* next = task.routine.Resume();
        return next ? BeginWait(task, *next) : task.End();
    }
    if (task.interval) {
        // Counted from the last due time, so lateness does not add up: with an interval of 0.5, a
        // call due at 2.0 but run at 2.1 is next due at 2.5. After a long stall, missed calls
        // follow one per frame.
        task.dueTime += *task.interval;
    } else {
        task.End();
    }
    Guarded(task.call);
}

void Scheduler::EndRoutinesOf(const Tracked& owner) {
    for (const auto& task : m_tasks) {
        if (task->owner == owner.Life() && task->routine) task->End();
    }
}

void Scheduler::EndCallsOf(const Tracked& owner) {
    for (const auto& task : m_tasks) {
        if (task->owner == owner.Life() && !task->routine) task->End();
    }
}

bool Scheduler::_IsDueThisFrame(const Task& task) {
    const TimeState& time = Service<TimeState>();
    // A wait begun in this frame cannot end in it, so even a delay of zero lasts until the next
    // frame.
    if (task.waitingSinceFrame == time.frameCount) return false;
    switch (task.wait.kind) {
        case Wait::Kind::Frame: return true;
        // Scaled time holds these waits while the scale is 0. With the slack, a wait due at 1.0
        // ends at 0.999995.
        case Wait::Kind::Seconds: return time.scale > 0 && time.now + kTimeSlack >= task.dueTime;
        case Wait::Kind::RealSeconds: return time.realNow + kTimeSlack >= task.dueTime;
        case Wait::Kind::Task: return !task.wait.task.IsPending();
        default: return false;
    }
}

void Scheduler::RunFrame() {
    // The count is fixed first, so tasks added by a callback wait for the next pass. Growing the
    // list moves the pointers but not the tasks, which keeps `task` valid.
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        Task& task = *m_tasks[i];
        if (task.IsLive() && _IsDueThisFrame(task)) Resume(task);
    }
}

void Scheduler::_RunWaitingFor(Wait::Kind kind) {
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        Task& task = *m_tasks[i];
        if (task.IsLive() && task.wait.kind == kind) Resume(task);
    }
}

void Scheduler::RunEndOfFrame() {
    _RunWaitingFor(Wait::Kind::EndOfFrame);
    // Freed only here, where no routine is on the stack.
    std::erase_if(m_tasks, [](const auto& task) { return !task->IsLive(); });
}

// The list is emptied before its tasks die, so anything their destruction adds lands in a fresh
// list, and the loop runs again.
void Scheduler::Clear() {
    while (!m_tasks.empty()) std::exchange(m_tasks, {});
}

}  // namespace yard
