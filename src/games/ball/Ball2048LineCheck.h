// Probes the top of the tube for room, and shows the warning line while the pile is near it.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/physics/Physics2D.h"

namespace yard {

class WarningTipCheck;

class Ball2048LineCheck : public Component {
public:
    using Answer = std::function<void(bool)>;

    /// The x of each place along a row at which a ball of that radius is tried.
    static std::vector<float> ProbeSpots(float radius);

    /// Whether the waiting ball may be let go where it hangs.
    bool CanDropBall();
    // These try one place a frame. Asking again drops the earlier question.
    /// Whether the drop row has a place for the waiting ball.
    void CheckGameContinue(Answer callback);
    /// Whether the row below it is full.
    void CheckGameWarning(Answer callback);

    ContactFilter2D m_contactFilter;
    Wired<CircleCollider2D> m_resultCheckBall;
    Wired<CircleCollider2D> m_warningCheck;
    Wired<WarningTipCheck> m_warningTipCheck;
    Wired<SceneObject> m_warningLine;

private:
    void OnWake() override;
    void OnPhysicsStep() override;

    /// Answers whether a place in the row through `row` is empty or touches a ball of `welcomeId`.
    Routine _FindRoom(Ref<CircleCollider2D> probe, Vec3 row, float radius, int welcomeId, Answer callback);
    std::span<Collider2D*> _Overlaps(Collider2D& collider);
    void _OnZoneEnter(Collider2D& collider);
    void _OnZoneExit(Collider2D& collider);
    void _RecheckZone();

    std::array<Collider2D*, 10> m_hitResult{};
    // How far below the drop row each lies.
    float m_warningDistance = 0;
    float m_warningTipDistance = 0;
    float m_warningLineDistance = 0;
    TaskHandle m_continueRoutine;
    TaskHandle m_warningRoutine;
    /// Colliders in the warning zone.
    int m_colliderIndex = 0;
    float m_startTime = 0;
};

}  // namespace yard
