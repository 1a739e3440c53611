// Calls a member function after some frames or seconds of the building world's own tick.
#pragma once

#include "core/events/HandlerList.h"
#include "core/timing/IdList.h"

namespace yard {

enum class TaskType { ByFrame = 0, BySecond = 1 };

class DelayTaskManager : public Tracked {
public:
    /// Receives the task's custom data.
    using Method = Handler<int>;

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
    struct DelayTask {
        Method delayMethod;
        int customData = 0;
        TaskType taskType = TaskType::ByFrame;
        float suriveTime = 0;
        int suriveFrame = 0;
    };

    void _Fire(int id, DelayTask task);

    IdList<int, DelayTask> m_tasks;
};

}  // namespace yard
