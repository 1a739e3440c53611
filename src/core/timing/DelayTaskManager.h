// Calls a member function after some frames or seconds of the building world's own tick.
#pragma once

#include "core/events/HandlerList.h"
#include "core/pools/PoolObj.h"
#include "core/timing/IdList.h"

namespace yard {

enum class TaskType { ByFrame = 0, BySecond = 1 };

/// One scheduled call; the manager keeps them by value, so that scheduling allocates nothing once warm.
struct DelayTask final : INoKeyPoolObj {
    void reset() override {
        delayMethod = {};
        suriveTime = 0;
        suriveFrame = 0;
    }

    void callDelayMethod() const {
        if (delayMethod) delayMethod(customData);
    }

    int m_id = 0;
    int customData = 0;
    TaskType m_taskType = TaskType::ByFrame;
    /// Seconds left of a `BySecond` task.
    float suriveTime = 0;
    /// Frames left of a `ByFrame` task.
    int suriveFrame = 0;
    Handler<int> delayMethod;
};

class DelayTaskManager : public Tracked {
public:
    /// Receives the task's custom data.
    using Method = decltype(DelayTask::delayMethod);

    /// Answers the task's id. A delay of 0 frames is a delay of 1.
    int DoItDelayByFrame(Method method, int delayFrame, int customData = 0);
    int DoItDelayBySecond(Method method, float delaySecond, int customData = 0);
    void RemoveTask(int id) { m_tasks.Remove(id); }
    void Clear() { m_tasks.Clear(); }

    // 0 for a task that is not scheduled, or is of the other kind.
    float GetTaskSuriveSecond(int id);
    int GetTaskSuriveFrame(int id);

    /// Tasks that are due together run in reverse order of scheduling.
    void OnUpdate(float dt);

private:
    int _Schedule(DelayTask task);
    void _Fire(int id, DelayTask task);

    IdList<int, DelayTask> m_tasks;
};

}  // namespace yard
