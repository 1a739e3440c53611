#include "core/timing/DelayTaskManager.h"

#include "core/events/GlobalEventDispatcher.h"
#include "engine/system/Error.h"

namespace yard {

int DelayTaskManager::DoItDelayByFrame(Method method, int delayFrame, int customData) {
    return m_tasks.Add({.delayMethod = method, .customData = customData, .suriveFrame = delayFrame});
}

int DelayTaskManager::DoItDelayBySecond(Method method, float delaySecond, int customData) {
    return m_tasks.Add({method, customData, TaskType::BySecond, delaySecond});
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
        const bool isDue = task.taskType == TaskType::ByFrame ? --task.suriveFrame <= 0 : (task.suriveTime -= dt) <= 0;
        if (isDue) _Fire(id, task);
    });
}

void DelayTaskManager::_Fire(int id, DelayTask task) {
    Guarded([&] {
        GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_DelayTaskOver, id, task.customData);
        task.delayMethod(task.customData);
    });
    m_tasks.Remove(id);
}

}  // namespace yard
