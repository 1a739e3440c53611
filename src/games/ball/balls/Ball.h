// One numbered ball, from the drop point to the pool, and the rule by which two of them merge.
#pragma once

#include "engine/physics/Contacts.h"

namespace yard {

class Animator;
class Body2D;
class CircleCollider2D;
class MeshRenderer;
struct BallConfig;

enum class BallState {
    None = 0,
    /// Waiting at the drop point.
    SpawnedNewBall = 1,
    /// On the board.
    PlayerBall = 2,
    MergeMoving = 3,
    MergeMoveTarget = 4,
    MergedDisappear = 5,
    /// Just made by a merge.
    SpawnedPlayerBall = 6,
    LockBall = 7,
    MovingToLockBall = 8,
    ClearBall = 9,
};

/// The ball table's `type`.
enum class BallType { Ordinary = 1, Iron = 2, Wild = 3, AutoMerge = 4 };

class Ball : public Component, public ContactListener2D {
public:
    static float RadiusOfModel(int modelId);
    /// The ball that `collider` belongs to, if there is one and it has its row.
    static Ball* Of(const Collider2D& collider);

    /// Each time the factory hands it out.
    virtual void Init();

    const BallConfig* balldata() const { return m_ballData; }
    void SetBallData(const BallConfig& data) { m_ballData = &data; }
    /// 0 without a row.
    int id() const;
    /// By its row: a wild ball stops being special when it takes a number.
    bool IsSpecial() const;
    Color EffectColor() const;
    float radius() const { return RadiusOfModel(m_modelId); }
    int modelId() const { return m_modelId; }
    CircleCollider2D& circleCollider() const { return *m_circleCollider2D; }
    Body2D& ballRigidbody2D() const { return *m_rigidbody2D; }
    MeshRenderer& meshRender() const { return *m_render; }
    Ball* movingTarget() const { return m_movingTarget.Get(); }
    bool mergingFlag() const { return m_mergingFlag; }
    bool canDrop() const { return m_canDrop; }
    bool hasPlane() const { return m_hasPlane; }
    /// A change writes the board.
    void setHasPlane(bool hasPlane);
    SceneObject* effAutoMerge() const { return m_effAutoMerge.Get(); }

    BallState ballState() const { return m_ballState; }
    void SetBallState(BallState state);
    void SetBallSimulated(bool isSimulated);
    void SetBallTag(std::string_view tag) { Object().SetTag(tag); }
    /// Whether it belongs to the board, rather than waiting or still falling.
    bool HasLanded() const;
    void AddForce(Vec2 force);

    /// Whether it touches a ball that the result of its own merge could merge with.
    bool IsNearBallCanMerge() const;
    /// Starts the merge in which this ball moves onto `target`.
    void MergeInto(Ball& target);
    void SetAutoMergeEffect();
    /// Hands back the marker, if it wears one.
    void DropAutoMergeEffect();

    /// Ends when the ball leaves the board, though its object lives on in the pool.
    Lifetime Stay() const { return m_stay.Life(); }
    void EndStay() { m_stay.EndAll(); }

    void OnContactBegin(Collider2D& other) final;

    /// The length of the merge chain that made it, and when it was made.
    int m_combo = 0;
    float m_comboTime = 0;
    int m_modelId = 0;
    float m_addToPoolTime = 0;

protected:
    void OnWake() override;

    virtual void OnCollisionEnterBall(Collider2D& other);
    virtual void OnStateNoneBall();
    virtual void OnStateSpawnedNewBall();
    virtual void OnStatePlayerBall();
    virtual void OnStateMergeMoving();
    virtual void OnStateMergeMoveTarget();
    virtual void OnStateMergedDisappear();
    virtual void OnStateSpawnedPlayerBall();
    virtual void OnStateLockBall();
    virtual void OnStateMovingToLockBall();
    virtual void OnStateClearBall();

    Ref<Animator> m_anim;
    bool m_canDrop = true;

private:
    void OnPhysicsStep() override;

    void _Land(const SceneObject& on);
    void _Halt();
    void _LeaveBoard();
    void _Trigger(std::string_view trigger);
    /// Answers whether it has arrived.
    bool _StepTowards(Vec3 goal, float step);
    void _StepToLockBall();
    void _StepToPartner();

    const BallConfig* m_ballData = nullptr;
    Ref<CircleCollider2D> m_circleCollider2D;
    Ref<Body2D> m_rigidbody2D;
    Ref<MeshRenderer> m_render;
    BallState m_ballState = BallState::None;
    BallState m_preBallState = BallState::None;
    Ref<Ball> m_movingTarget;
    Ref<SceneObject> m_effAutoMerge;
    Owner m_stay;
    bool m_mergingFlag = false;
    bool m_hasPlane = false;
};

/// A ball picked now to be acted on later, by when its object may have been pooled and made into another ball.
class ChosenBall {
public:
    ChosenBall() = default;
    ChosenBall(const Ref<Ball>& ball) : m_ball(ball), m_stay(ball->Stay()) {}

    /// Null once it has left the board, and while it is on its way out in a merge.
    Ball* Get() const {
        return m_stay.IsAlive() && m_ball && m_ball->ballState() == BallState::PlayerBall ? m_ball.Get() : nullptr;
    }

private:
    Ref<Ball> m_ball;
    Lifetime m_stay;
};

}  // namespace yard
