/*
 * Keeps scheduled calls in an id list and counts them down each tick; a due task is first
 * announced by a global event, then calls its method, and is removed last.
 */
#include "core/timing/DelayTaskManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "engine/system/Error.h"

namespace yard {

int DelayTaskManager::DoItDelayByFrame(Method method, int delayFrame, int customData) {
    DelayTask task;
    task.delayMethod = method;
    task.suriveFrame = delayFrame;
    task.customData = customData;
    return _Schedule(task);
}

int DelayTaskManager::DoItDelayBySecond(Method method, float delaySecond, int customData) {
    DelayTask task;
    task.delayMethod = method;
    task.m_taskType = TaskType::BySecond;
    task.suriveTime = delaySecond;
    task.customData = customData;
    return _Schedule(task);
}

int DelayTaskManager::_Schedule(DelayTask task) {
    const int id = m_tasks.Add(std::move(task));
    // The id is known only once the list has the task, so it is written into the stored copy.
    m_tasks.Find(id)->m_id = id;
    return id;
}

float DelayTaskManager::GetTaskSuriveSecond(int id) {
    const DelayTask* task = m_tasks.Find(id);
    return task ? task->suriveTime : 0;
}

int DelayTaskManager::GetTaskSuriveFrame(int id) {
    const DelayTask* task = m_tasks.Find(id);
    return task ? task->suriveFrame : 0;
}

void DelayTaskManager::OnUpdate(float dt) {
    m_tasks.ForEachNewestFirst([&](int id, DelayTask& task) {
        // Counting comes before the test: a delay of 3 frames fires on the third tick, and 0.5
        // seconds at a dt of 0.2 on the third as well.
        const bool isDue =
            task.m_taskType == TaskType::ByFrame ? --task.suriveFrame <= 0 : (task.suriveTime -= dt) <= 0;
        if (isDue) _Fire(id, task);
    });
}

// The task is taken by value, so the call still has its data when a handler removes or clears
// tasks.
void DelayTaskManager::_Fire(int id, DelayTask task) {
    Guarded([&] {
        GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_DelayTaskOver, id, task.customData);
        task.callDelayMethod();
    });
    m_tasks.Remove(id);
}

}  // namespace yard
