// For trying out routes: walks the one it is given, and removes itself after standing for a while.
#pragma once

#include "building/entity/MoveAgent.h"
#include "building/entity/SmoothRotater.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class TestCharacter : public Component, public IWalkable {
public:
    void AutoMove(std::span<const Vec3> route) { m_moveAgent.AutoMove(route); }
    Quat LookAt(Vec3 pos, bool immediate);
    void OnDestChanged(Vec3 dest) override { LookAt(dest, false); }

    float speed = 10;
    float angleSpeed = 15;
    /// Seconds of standing that are left.
    float surive = 5;

private:
    void OnWake() override { m_moveAgent.wakeable = this; }
    void OnFrame() override;

    MoveAgent m_moveAgent;
    SmoothRotater m_smoothRotater;
};

}  // namespace yard
