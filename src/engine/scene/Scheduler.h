// Keeps the routines and delayed calls, and runs each when its wait is over.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Routine.h"

namespace yard {

// One piece of waiting work. The owner is held as a `Lifetime` and not as a pointer, so a task can
// outlast its owner and still be asked whether it is live.
class Task : public Tracked {
public:
    void End() { _EndLife(); }
    bool IsLive() const { return Life().IsAlive() && owner.IsAlive(); }

    Lifetime owner;
    Routine routine;
    std::function<void()> call;
    std::optional<float> interval;
    Wait wait;
    double dueTime = 0;
    int waitingSinceFrame = 0;
};

class Scheduler {
public:
    Task& Add(const Tracked& owner);
    void Resume(Task& task);
    void BeginWait(Task& task, Wait wait);
    void EndRoutinesOf(const Tracked& owner);
    void EndCallsOf(const Tracked& owner);

    void RunFrame();
    // Called once for each physics step, so in one frame it may run several times or not at all,
    // whereas `RunFrame` runs once.
    void RunPhysicsStep() { _RunWaitingFor(Wait::Kind::PhysicsStep); }
    void RunEndOfFrame();
    void Clear();

private:
    static bool _IsDueThisFrame(const Task& task);
    void _RunWaitingFor(Wait::Kind kind);

    std::vector<std::unique_ptr<Task>> m_tasks;
};

}  // namespace yard
