// 3D physics: bodies, colliders and queries.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/BodyPose.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace yard {

/// The world axes along and about which a body may not move; combine with `|`.
enum class Freeze {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    Position = 7,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Rotation = 56,
    All = 63,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}

/// Makes the solid colliders of its object one rigid body. The public settings are read at every step.
class Body3D : public Component {
public:
    Body3D();
    ~Body3D() override;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second about each world axis.
    void SetAngularVelocity(Vec3 velocity);
    /// Acts for the next step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool usesGravity = true;
    /// A kinematic body goes only where its object is put.
    bool isKinematic = false;
    Freeze frozen = Freeze::None;

private:
    friend class World3D;

    /// Whatever needs the body taken out of the world and put in anew when it changes.
    struct Makeup {
        std::vector<std::pair<btCollisionShape*, Vec3>> shapes;
        float mass = 0;
        int layer = 0;
        bool isKinematic = false;
        Freeze frozen = Freeze::None;

        bool operator==(const Makeup&) const = default;
    };

    void OnDisable() override;

    std::unique_ptr<btCompoundShape> m_compound;
    std::unique_ptr<btRigidBody> m_body;
    std::vector<Ref<Collider3D>> m_solids;
    Makeup m_makeup;
    BodyPose m_pose;
};

/// Stands still unless its object has a `Body3D`, which must be there before the collider wakes. Sizes follow the
/// object's scale. A trigger reports the colliders that overlap it, provided that one of the two belongs to a body.
class Collider3D : public Component {
public:
    Collider3D();
    ~Collider3D() override;

    /// The body on the collider's own object, if any.
    Body3D* AttachedBody() const { return Object().Get<Body3D>(); }
    /// The size of the upright box around it in the world.
    Vec3 BoundsSize();
    /// Takes the material's friction and bounciness; later changes to the material are not followed.
    void SetMaterial(const PhysicMaterial& material) {
        friction = material.friction;
        bounciness = material.bounciness;
    }

    Vec3 center{0};
    bool isTrigger = false;
    /// A pair has the product of the frictions and the product of the bouncinesses.
    float friction = 0.6f;
    float bounciness = 0;

protected:
    struct Outline {
        /// Zero for a sphere.
        Vec3 halfSize{0};
        float radius = 0;

        bool operator==(const Outline&) const = default;
    };

private:
    friend class World3D;

    virtual Outline _Outline(Vec3 scale) const = 0;
    void OnEnable() override;

    std::unique_ptr<btCollisionShape> m_shape;
    /// The shape where its object is, for queries; in the world only for a standing solid.
    std::unique_ptr<btCollisionObject> m_probe;
    Ref<Body3D> m_body;
    Outline m_outline;
    Vec3 m_boundsMin{0};
    Vec3 m_boundsMax{0};
    int m_worldLayer = 0;
};

class SphereCollider3D : public Collider3D {
public:
    explicit SphereCollider3D(float sphereRadius = 0.5f) : radius(sphereRadius) {}

    float radius;

private:
    Outline _Outline(Vec3 scale) const override { return {Vec3(0), radius * std::max({scale.x, scale.y, scale.z})}; }
};

class BoxCollider3D : public Collider3D {
public:
    explicit BoxCollider3D(Vec3 boxSize = Vec3(1)) : size(boxSize) {}

    Vec3 size;

private:
    Outline _Outline(Vec3 scale) const override { return {size * scale * 0.5f, 0}; }
};

struct RayHit3D {
    Collider3D* collider;
    Vec3 point;
    float distance;
};

namespace Physics3D {

Vec3 Gravity();
void SetGravity(Vec3 gravity);
/// Keeps two layers from colliding and from triggering each other. Call it before their objects first move.
void IgnoreLayers(int layerA, int layerB);

/// The nearest collider that the ray enters, triggers too; one that it starts inside does not count.
std::optional<RayHit3D> Raycast(Ray ray, float maxDistance = 1000, LayerMask layers = Layer::kAll);
std::vector<Collider3D*> OverlapSphere(Vec3 center, float radius, LayerMask layers = Layer::kAll);

}  // namespace Physics3D
}  // namespace yard
