#include "building/entity/MoveAgent.h"

namespace yard {

bool MoveAgent::AutoMoveTo(Vec3, Vec3 dest) {
    AutoMove({&dest, 1});
    return true;
}

void MoveAgent::AutoMove(std::span<const Vec3> path) {
    m_pathList.assign(path.rbegin(), path.rend());
    _TakeWaypoint();
}

Vec3 MoveAgent::OnUpdate(Vec3 oriPos, float deltaTime, float speed) {
    // A step of no length would count as an arrival, and a paused game would jump from waypoint to waypoint.
    if (!m_isMoving || deltaTime <= 0) return oriPos;
    const Vec3 stepped = oriPos + Normalized(m_next - oriPos) * speed * deltaTime;
    if (!Reaches(oriPos, stepped, m_next)) return stepped;
    const Vec3 reached = m_next;
    _TakeWaypoint();
    return reached;
}

void MoveAgent::_TakeWaypoint() {
    m_isMoving = !m_pathList.empty();
    if (!m_isMoving) return;
    m_next = m_pathList.back();
    m_pathList.pop_back();
    if (wakeable) wakeable->OnDestChanged(m_next);
}

}  // namespace yard
