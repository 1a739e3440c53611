// 2D physics in the x-y plane: bodies, colliders and queries.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/BodyPose.h"
#include "engine/physics/Contacts.h"

class b2Body;
class b2Fixture;

namespace yard {

struct ContactFilter2D {
    LayerMask layers = Layer::kAll;
    bool includesTriggers = false;
};

/// Makes the colliders of its object a dynamic body. The public settings are read at every step.
class Body2D : public Component {
public:
    Body2D();
    ~Body2D() override;

    /// While false, the body and its colliders take no part in the simulation, and no query finds them.
    bool IsSimulated() const { return m_isSimulated; }
    void SetSimulated(bool isSimulated);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    void SetAngularVelocity(float degrees);
    /// Acts for the next step.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezesRotation = false;

private:
    friend class World2D;

    void OnDisable() override { _Sync(); }
    void _Sync();

    b2Body* m_body;
    BodyPose m_pose;
    bool m_isSimulated = true;
};

/// Stands still unless its object has a `Body2D` when it wakes. Sizes follow the object's scale.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    /// Fills `found` with what overlaps this shape where its object is now, simulated or not; answers the count.
    int Overlap(const ContactFilter2D& filter, std::span<Collider2D*> found);
    /// The solid colliders that touched this one in the last step.
    int Contacts(std::span<Collider2D*> found) const;

    Vec2 offset{0};
    bool isTrigger = false;
    /// A pair has the geometric mean of the frictions and the greater bounciness.
    float friction = 0.4f;
    float bounciness = 0;

protected:
    struct Outline {
        Vec2 centre{0};
        /// Zero for a circle.
        Vec2 halfSize{0};
        float radius = 0;

        bool operator==(const Outline&) const = default;
    };

private:
    friend class World2D;

    virtual Outline _Outline(Vec2 scale) const = 0;
    void OnWake() override { m_dynamicBody = Object().Get<Body2D>(); }
    void OnDisable() override;

    Ref<Body2D> m_dynamicBody;
    b2Body* m_ownBody = nullptr;
    b2Fixture* m_fixture = nullptr;
    Outline m_outline;
    BodyPose m_pose;
};

class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float circleRadius = 0.5f) : radius(circleRadius) {}

    float radius;

private:
    Outline _Outline(Vec2 scale) const override {
        return {offset * scale, Vec2(0), radius * glm::max(scale.x, scale.y)};
    }
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 boxSize = Vec2(1)) : size(boxSize) {}

    Vec2 size;

private:
    Outline _Outline(Vec2 scale) const override { return {offset * scale, size * scale * 0.5f, 0}; }
};

struct RayHit2D {
    Collider2D* collider;
    Vec2 point;
    float distance;
};

namespace Physics2D {

void SetGravity(Vec2 gravity);
/// Every collider that the ray enters, triggers too, nearest first.
std::vector<RayHit2D> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance = 1000, LayerMask layers = Layer::kAll);

}  // namespace Physics2D
}  // namespace yard
