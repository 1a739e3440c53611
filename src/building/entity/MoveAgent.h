// Steps a position along waypoints, stopping exactly on each.
#pragma once

#include <span>
#include <vector>

#include "engine/system/Math.h"

namespace yard {

class IWalkable {
public:
    virtual void OnDestChanged(Vec3 dest) = 0;
    virtual void OnStop(Vec3 /*stop*/) {}

protected:
    ~IWalkable() = default;
};

class MoveAgent {
public:
    bool AutoMoveTo(Vec3 src, Vec3 dest);
    /// An empty path stops the agent.
    void AutoMove(std::span<const Vec3> path);
    Vec3 OnUpdate(Vec3 oriPos, float deltaTime, float speed);
    void Stop() { m_isMoving = false; }
    bool isMoving() const { return m_isMoving; }

    /// Whether the step from `from` to `to` gets to `target` or beyond it.
    static bool Reaches(Vec3 from, Vec3 to, Vec3 target) { return glm::dot(to - from, to - target) >= 0; }

    /// Told of each new waypoint.
    IWalkable* wakeable = nullptr;

private:
    void _TakeWaypoint();

    /// The waypoints after `m_next`, the last one first.
    std::vector<Vec3> m_pathList;
    Vec3 m_next{0};
    bool m_isMoving = false;
};

}  // namespace yard
