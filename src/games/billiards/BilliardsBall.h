// One ball of the billiards game, and what happens when two of them touch.
#pragma once

#include <optional>

#include "core/scenepools/ObjectCachePool.h"
#include "engine/animation/Curve.h"
#include "engine/physics/Physics3D.h"

namespace yard {

class BilliardsBall : public ObjectCache, public ContactListener3D {
public:
    /// The ball of `collider`, if it is one that is in use.
    static BilliardsBall* Of(const Collider3D& collider);

    /// Takes back the size of its template, which the target's role changes.
    void ObjEnable(const std::string& key) override;
    /// Prepares a ball taken from the pool: on the launcher, in play, as the target, or restored from the save.
    void Init(int id, bool inPlay, Freeze constraints);
    /// Starts the jump of the stage clear.
    void MoveToPos();
    /// Back to the pool, unless it is there already.
    void Store();

    virtual void CheckCollision(Collider3D& collider);
    void TriggerTargetBall(Collider3D& other);

    bool isInTriggerArea = false;
    bool isTriggered = false;
    int ballId = 0;
    Wired<Body3D> rd;
    Wired<SphereCollider3D> collider;
    /// The number's disc, kept facing the camera while the ball rolls.
    Wired<SceneObject> face;
    Curve aniCurve;
    float waitTime = 0.01f;
    float playTime = 0.5f;
    float moveMinHigh = 14;
    float moveMaxHigh = 20;

protected:
    /// Whether the game is at a step in which balls may merge.
    static bool CanMergeNow();
    /// The speed of the faster of the two; `first` on a tie.
    static Vec3 FasterVelocity(const BilliardsBall& first, const BilliardsBall& second);

    void OnContactBegin(Collider3D& other) override { CheckCollision(other); }
    void OnContactStay(Collider3D& other) override { CheckCollision(other); }
    void OnTriggerEnter(Collider3D& other) override { TriggerTargetBall(other); }

private:
    void OnLateFrame() override;
    Routine BallMoveTo(float curY, float height);

    /// The template's, taken when the ball is first handed out.
    std::optional<Vec3> m_ownScale;
};

}  // namespace yard
