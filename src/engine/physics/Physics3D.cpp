/*
 * Runs Bullet underneath the 3D components through one shared World3D. Each collider owns a probe,
 * a Bullet object that follows its scene object and serves ray casts, overlap tests and triggers;
 * a solid collider whose object has no body of its own also stands in the world by it. At a step,
 * colliders are placed and handed to their bodies, bodies are rebuilt where their makeup has
 * changed, Bullet runs in substeps, and the results go to the scene objects. Contacts and triggers
 * are worked out after that and delivered last.
 */
#include "engine/physics/Physics3D.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <utility>

#include "engine/system/Application.h"
#include "engine/system/Service.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

/// Small steps stop fast bodies passing through walls; Bullet's own continuous detection ruins bounces.
constexpr int kSubsteps = 10;
constexpr float kSleepSpeed = 0.05f;
/// Slower contacts do not bounce, or a bouncy body would never come to rest.
constexpr float kLeastBounceSpeed = 2;
// Bullet keeps contact points across small gaps: one at 0.005 counts as touching, one at 0.02 does
// not.
constexpr float kTouchDistance = 0.01f;
constexpr float kLeastExtent = 0.001f;
constexpr float kBoxMargin = 0.01f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

/// 0 for each frozen axis and 1 for each free one; `xAxis` picks position or rotation.
btVector3 FreeAxes(Freeze frozen, Freeze xAxis) {
    // Relies on the x, y and z flags lying on neighbouring bits. If the x flag is 1, then y is 2
    // and z is 4, and a frozen value of 2 gives (1, 0, 1).
    const auto isFree = [&](int axis) {
        return static_cast<int>(frozen) & static_cast<int>(xAxis) << axis ? 0.0f : 1.0f;
    };
    return {isFree(0), isFree(1), isFree(2)};
}

// Bullet reports the contact points of a pair one by one. A distance of zero or less means that
// the surfaces meet or sink in, and one such point is enough.
struct OverlapTest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        overlaps |= point.getDistance() <= 0;
        return 0;
    }

    bool overlaps = false;
};

}  // namespace

class World3D {
public:
    World3D() {
        m_layerPartners.fill(Layer::kAll);
        m_world.getSolverInfo().m_restitutionVelocityThreshold = kLeastBounceSpeed;
        // Pushing overlapping bodies apart must never add to their speed.
        m_world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
        // Bullet then refreshes the bounding boxes of active objects alone, so code that moves a
        // sleeping or standing object must call updateSingleAabb itself.
        m_world.setForceUpdateAllAabbs(false);
        Application& application = Application::Current();
        application.AddToFrame(FramePhase::BeforePhysics, [this] { _ShowBodies(1); });
        application.AddToFrame(FramePhase::Physics, [this] { _Step(); });
        application.AddToFrame(FramePhase::AfterPhysics, [this] { _ShowBodies(BodyPose::FrameBlend()); });
    }

    // An object has a broadphase handle just while it is in the world, so a second call does
    // nothing. Bodies are woken because a sleeping one would not notice that its support has gone.
    void Withdraw(btCollisionObject& object) {
        if (!object.getBroadphaseHandle()) return;
        m_world.removeCollisionObject(&object);
        WakeAll();
    }

    // Emptying the makeup is what makes the next _Sync rebuild the body and add it again.
    void Withdraw(Body3D& body) {
        Withdraw(*body.m_body);
        body.m_makeup = {};
    }

    /// Nothing may point at a collider's shape when it is replaced or destroyed.
    void Withdraw(Collider3D& collider) {
        Withdraw(*collider.m_probe);
        if (collider.m_body) Withdraw(*collider.m_body);
    }

    void WakeAll() {
        for (Body3D* body : bodies) body->m_body->activate();
    }

    // Both rows change, since a pair must be allowed from both sides. Layers run from 0 to 31.
    // Bullet takes the mask when an object is added, while triggers read the table at each step.
    void IgnoreLayers(int a, int b) {
        m_layerPartners[a] &= ~Layer::Mask(b);
        m_layerPartners[b] &= ~Layer::Mask(a);
    }

    /// Puts the collider's shape where its object is.
    void Place(Collider3D& collider) {
        const SceneObject& object = collider.Object();
        const Collider3D::Outline outline = collider._Outline(glm::abs(object.WorldScale()));
        const bool isReshaped = !collider.m_shape || outline != collider.m_outline;
        if (isReshaped) _Reshape(collider, outline);
        const btTransform placement = ToBullet(object.LocalToWorld(collider.center), object.Rotation());
        // Stopping here also lets bodies sleep: past this point, a standing collider wakes them
        // all.
        if (!isReshaped && placement == collider.m_probe->getWorldTransform()) return;
        collider.m_probe->setWorldTransform(placement);
        btVector3 min, max;
        collider.m_shape->getAabb(placement, min, max);
        collider.m_boundsMin = FromBullet(min);
        collider.m_boundsMax = FromBullet(max);
        if (collider.m_probe->getBroadphaseHandle()) {
            m_world.updateSingleAabb(collider.m_probe.get());
            WakeAll();
        }
    }

    // Tests the probes one by one, because the Bullet world holds no triggers and does not know of
    // moves since the last step. The callback keeps the nearest hit across the calls. Its fraction
    // is of the whole ray, so with a direction of length 1 and a maxDistance of 50, 0.2 means 10.
    std::optional<RayHit3D> Raycast(Ray ray, float maxDistance, LayerMask layers) {
        const btTransform from = ToBullet(ray.origin, kNoRotation);
        const btTransform to = ToBullet(ray.At(maxDistance), kNoRotation);
        btCollisionWorld::ClosestRayResultCallback nearest(from.getOrigin(), to.getOrigin());
        for (Collider3D* collider : _PlacedColliders(layers)) {
            btCollisionObject& probe = *collider->m_probe;
            btCollisionWorld::rayTestSingle(from, to, &probe, collider->m_shape.get(), probe.getWorldTransform(),
                                            nearest);
        }
        if (!nearest.hasHit()) return std::nullopt;
        const float distance = nearest.m_closestHitFraction * maxDistance;
        return RayHit3D{_ColliderOf(*nearest.m_collisionObject), ray.At(distance), distance};
    }

    // The sphere's probe stays out of the world, as contactPairTest needs just the two objects.
    // Triggers are found too.
    std::vector<Collider3D*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
        btSphereShape sphere(radius);
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        probe.setWorldTransform(ToBullet(center, kNoRotation));
        std::vector<Collider3D*> found = _PlacedColliders(layers);
        std::erase_if(found, [&](Collider3D* collider) { return !_Overlaps(probe, *collider->m_probe); });
        return found;
    }

    Vec3 gravity{0, -9.81f, 0};
    std::vector<Body3D*> bodies;
    std::vector<Collider3D*> colliders;

private:
    using Pair = std::pair<Ref<Collider3D>, Ref<Collider3D>>;

    static Collider3D* _ColliderOf(const btCollisionObject& object) {
        return static_cast<Collider3D*>(object.getUserPointer());
    }

    // The same two colliders can come up in either order, so a swapped pair counts as equal.
    static bool _Contains(const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::any_of(
            pairs, [&](const Pair& each) { return each == pair || each == Pair(pair.second, pair.first); });
    }

    // Goes by what the body was last built from, which lags behind its public isKinematic until
    // the next _Sync.
    static bool _IsMoving(const Body3D& body) {
        return body.m_body->getBroadphaseHandle() && !body.m_makeup.isKinematic;
    }

    std::vector<Collider3D*> _PlacedColliders(LayerMask layers) {
        std::vector<Collider3D*> placed;
        for (Collider3D* collider : colliders) {
            if (!collider->IsRunning() || !(layers & Layer::Mask(collider->Object().GetLayer()))) continue;
            Place(*collider);
            placed.push_back(collider);
        }
        return placed;
    }

    bool _Overlaps(btCollisionObject& a, btCollisionObject& b) {
        OverlapTest test;
        m_world.contactPairTest(&a, &b, test);
        return test.overlaps;
    }

    void _Reshape(Collider3D& collider, const Collider3D::Outline& outline) {
        // Takes the old shape out of use before it is freed. A body that uses it leaves the world
        // as well and comes back in the next step's _Sync.
        Withdraw(collider);
        collider.m_outline = outline;
        if (outline.halfSize == Vec3(0)) {
            collider.m_shape = std::make_unique<btSphereShape>(std::max(outline.radius, kLeastExtent));
        } else {
            collider.m_shape = std::make_unique<btBoxShape>(ToBullet(glm::max(outline.halfSize, kLeastExtent)));
            collider.m_shape->setMargin(std::min(collider.m_shape->getMargin(), kBoxMargin));
        }
        collider.m_probe->setCollisionShape(collider.m_shape.get());
    }

    // The order matters: the lists of solids are emptied, colliders are placed and enter
    // themselves, and then bodies are built from the finished lists.
    void _Sync() {
        for (Body3D* body : bodies) body->m_solids.clear();
        for (Collider3D* collider : colliders) _Sync(*collider);
        for (Body3D* body : bodies) {
            if (body->IsRunning()) _Sync(*body);
        }
    }

    // Gives a collider one of three roles. A solid one with a body on its own object becomes part
    // of that body. Any other solid one stands in the world by its probe, even below a parent's
    // body. A trigger, or a collider that is switched off, is kept out of the world.
    void _Sync(Collider3D& collider) {
        if (collider.IsRunning()) Place(collider);
        const bool isSolid = collider.IsRunning() && !collider.isTrigger;
        const bool isCarried = collider.m_body && &collider.m_body->Object() == &collider.Object();
        if (isSolid && isCarried) collider.m_body->m_solids.push_back(collider);

        btCollisionObject& probe = *collider.m_probe;
        const int layer = collider.Object().GetLayer();
        // A change of layer takes the probe out too, because Bullet reads group and mask on
        // adding; the lines below put it back.
        if (!isSolid || isCarried || std::exchange(collider.m_worldLayer, layer) != layer) Withdraw(probe);
        if (!isSolid || isCarried) return;
        if (!probe.getBroadphaseHandle()) {
            m_world.addCollisionObject(&probe, Layer::Mask(layer), m_layerPartners[layer]);
            // Bullet skips pairs in which neither side is active, so a sleeping probe costs no
            // contact work beside sleeping bodies.
            probe.forceActivationState(ISLAND_SLEEPING);
        }
        probe.setFriction(collider.friction);
        probe.setRestitution(collider.bounciness);
    }

    void _Sync(Body3D& body) {
        btRigidBody& simulated = *body.m_body;
        // m_makeup is scratch space, refilled for each body and compared with what that body was
        // built from. Settings that are not part of it can change without a rebuild.
        m_makeup.shapes.clear();
        for (const auto& solid : body.m_solids) {
            m_makeup.shapes.emplace_back(solid->m_shape.get(), solid->center * body.Object().WorldScale());
        }
        m_makeup.mass = body.mass;
        m_makeup.layer = body.Object().GetLayer();
        m_makeup.isKinematic = body.isKinematic;
        m_makeup.frozen = body.frozen;
        if (m_makeup != body.m_makeup) _Rebuild(body);

        // The body may be asleep, so its bounding box is refreshed by hand, and bodies that rested
        // on it are woken.
        if (body.m_pose.FollowObject(body.Object())) {
            simulated.setCenterOfMassTransform(ToBullet(body.m_pose.Position(), body.m_pose.Rotation()));
            m_world.updateSingleAabb(&simulated);
            WakeAll();
        }
        // Set just on a change, because activating at every step would keep the body from ever
        // sleeping.
        if (const btVector3 pull = ToBullet(body.usesGravity ? gravity : Vec3(0)); pull != simulated.getGravity()) {
            simulated.setGravity(pull);
            if (!body.isKinematic) simulated.activate();
        }
        // Bullet multiplies speed by (1 - damping) to the power of the time, so exp(-drag * time)
        // is left whatever the step length. Drag 1 gives a damping of 0.632, and 0.368 of the
        // speed remains after a second.
        simulated.setDamping(1 - std::exp(-body.drag), 1 - std::exp(-body.angularDrag));
        // The factors hold back new impulses but not the speed a body already has, so speed along
        // frozen axes is taken out here.
        simulated.setLinearVelocity(simulated.getLinearVelocity() * simulated.getLinearFactor());
        simulated.setAngularVelocity(simulated.getAngularVelocity() * simulated.getAngularFactor());
        // A Bullet body has one friction, one bounciness and one user pointer, so the first solid
        // collider speaks for all of them, in contact messages too.
        Collider3D* skin = body.m_solids.empty() ? nullptr : body.m_solids.front().Get();
        simulated.setUserPointer(skin);
        simulated.setFriction(skin ? skin->friction : 0);
        simulated.setRestitution(skin ? skin->bounciness : 0);
    }

    void _Rebuild(Body3D& body) {
        btRigidBody& simulated = *body.m_body;
        // Bullet sorts a body by its mass, shape and masks on adding, so it must be out while they
        // change. Withdraw also empties body.m_makeup, so the copy has to come after it.
        Withdraw(body);
        body.m_makeup = m_makeup;
        body.m_pose.Settle(body.Object());
        body.m_compound = std::make_unique<btCompoundShape>(false);
        for (const auto& [shape, center] : m_makeup.shapes) {
            body.m_compound->addChildShape(ToBullet(center, kNoRotation), shape);
        }
        const bool isPlain = m_makeup.shapes.size() == 1 && m_makeup.shapes.front().second == Vec3(0);
        btCollisionShape* shape = isPlain ? m_makeup.shapes.front().first : body.m_compound.get();
        if (m_makeup.shapes.empty()) shape = &m_pointShape;
        simulated.setCollisionShape(shape);

        // With mass 0 Bullet treats the body as static, and contacts do not push it.
        const float mass = body.isKinematic ? 0 : body.mass;
        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        simulated.setMassProps(mass, inertia);
        simulated.setLinearFactor(FreeAxes(body.isKinematic ? Freeze::All : body.frozen, Freeze::PositionX));
        simulated.setAngularFactor(FreeAxes(body.isKinematic ? Freeze::All : body.frozen, Freeze::RotationX));
        // Bullet stores gravity as a force worked out for one mass. Zeroing it makes _Sync see a
        // difference and set it again for the new mass.
        simulated.setGravity(btVector3(0, 0, 0));
        // A body without solids still falls, but a mask of 0 lets it meet nothing.
        const LayerMask partners = m_makeup.shapes.empty() ? 0 : m_layerPartners[m_makeup.layer];
        m_world.addRigidBody(&simulated, Layer::Mask(m_makeup.layer), partners);
        // The body may have been asleep or static until now, and would otherwise stay where it is.
        if (!body.isKinematic) simulated.forceActivationState(ACTIVE_TAG);
    }

    void _Step() {
        if (colliders.empty() && bodies.empty()) return;
        _Sync();
        std::vector<Pair> touching;
        // When all bodies sleep, Bullet is not run, and a single pass reads the contacts it still
        // holds, so that a lasting contact does not begin again later.
        const bool isAnyAwake =
            std::ranges::any_of(bodies, [](Body3D* body) { return _IsMoving(*body) && body->m_body->isActive(); });
        for (int substep = 0; substep < (isAnyAwake ? kSubsteps : 1); ++substep) {
            // A 0 here makes Bullet advance by exactly the given time in one go: a step of 0.02 s
            // becomes ten of 0.002 s.
            if (isAnyAwake) m_world.stepSimulation(Time::PhysicsStep() / kSubsteps, 0);
            _CollectTouching(touching);
        }
        // Recorded before _UpdateTriggers, which places the probes by their objects.
        for (Body3D* body : bodies) {
            if (!_IsMoving(*body)) continue;
            const btQuaternion turn = body->m_body->getOrientation();
            body->m_pose.RecordStep(body->Object(), FromBullet(body->m_body->getCenterOfMassPosition()),
                                    {turn.w(), turn.x(), turn.y(), turn.z()});
        }
        for (const Pair& pair : touching) {
            const bool isLasting = _Contains(m_touching, pair);
            m_contacts.Add(isLasting ? &ContactListener3D::OnContactStay : &ContactListener3D::OnContactBegin,
                           pair.first, pair.second);
        }
        m_touching = std::move(touching);
        _UpdateTriggers();
        // Comes after the lists for the next step are complete, because a handler may switch
        // colliders off.
        m_contacts.Deliver();
    }

    // After every substep, because a bounce can begin and end within one step.
    void _CollectTouching(std::vector<Pair>& touching) {
        for (int i = 0; i < m_dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *m_dispatcher.getManifoldByIndexInternal(i);
            // Kinematic bodies have mass 0 and so count as static: one that touches a standing
            // collider reports nothing.
            if (manifold.getBody0()->isStaticObject() && manifold.getBody1()->isStaticObject()) continue;
            bool touches = false;
            for (int point = 0; point < manifold.getNumContacts(); ++point) {
                touches |= manifold.getContactPoint(point).getDistance() <= kTouchDistance;
            }
            const Pair pair(_ColliderOf(*manifold.getBody0()), _ColliderOf(*manifold.getBody1()));
            if (touches && !_Contains(touching, pair)) touching.push_back(pair);
        }
    }

    // The cheap test of the bounds comes first and the exact one last. The bodies must differ,
    // which rules out a collider with itself, two on the same body, and two that have no body at
    // all.
    bool _Triggers(Collider3D& trigger, Collider3D& other) {
        return glm::all(glm::lessThanEqual(trigger.m_boundsMin, other.m_boundsMax)) &&
               glm::all(glm::lessThanEqual(other.m_boundsMin, trigger.m_boundsMax)) && trigger.m_body != other.m_body &&
               (m_layerPartners[trigger.Object().GetLayer()] & Layer::Mask(other.Object().GetLayer())) &&
               _Overlaps(*trigger.m_probe, *other.m_probe);
    }

    void _UpdateTriggers() {
        std::vector<Pair> inside;
        const std::vector<Collider3D*> placed = _PlacedColliders(Layer::kAll);
        for (Collider3D* trigger : placed) {
            if (!trigger->isTrigger) continue;
            for (Collider3D* other : placed) {
                // Two overlapping triggers come up in both orders, and _Contains lets the pair in
                // once.
                if (_Triggers(*trigger, *other) && !_Contains(inside, {trigger, other}))
                    inside.emplace_back(trigger, other);
            }
        }
        // Exits first: something that moves from one trigger into the next ends up in the next.
        for (const Pair& pair : m_inside) {
            if (!_Contains(inside, pair)) m_contacts.Add(&ContactListener3D::OnTriggerExit, pair.first, pair.second);
        }
        for (const Pair& pair : inside) {
            if (!_Contains(m_inside, pair)) m_contacts.Add(&ContactListener3D::OnTriggerEnter, pair.first, pair.second);
        }
        m_inside = std::move(inside);
    }

    void _ShowBodies(float blend) {
        for (Body3D* body : bodies) {
            // Asks for isKinematic as well, so that a body the game has just made kinematic is
            // left alone even before the next _Sync.
            if (_IsMoving(*body) && !body->isKinematic) body->m_pose.Show(body->Object(), blend);
        }
    }

    // The world points to the four members declared before it, so it must be built after them and
    // destroyed before them.
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
    /// Stands in for the shape of a body whose colliders are all off or triggers.
    btSphereShape m_pointShape{0.5f};
    std::array<LayerMask, 32> m_layerPartners;
    Body3D::Makeup m_makeup;
    std::vector<Pair> m_touching;
    std::vector<Pair> m_inside;
    ContactQueue<Collider3D> m_contacts;
};

Body3D::Body3D() : m_body(std::make_unique<btRigidBody>(1, nullptr, nullptr)) {
    // Leaves gravity to _Sync, which sets it for each body; otherwise Bullet would set the world's
    // own on adding.
    m_body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    m_body->setSleepingThresholds(kSleepSpeed, 2 * kSleepSpeed);
    Service<World3D>().bodies.push_back(this);
}

Body3D::~Body3D() {
    World3D& world = Service<World3D>();
    world.Withdraw(*this);
    std::erase(world.bodies, this);
}

// A pooled body comes back at rest.
void Body3D::OnDisable() {
    Service<World3D>().Withdraw(*this);
    SetVelocity(Vec3(0));
    SetAngularVelocity(Vec3(0));
}

Vec3 Body3D::Velocity() const {
    return FromBullet(m_body->getLinearVelocity());
}

// Bullet does not move a sleeping body, so it is woken. Speed along a frozen axis lasts just until
// the next _Sync.
void Body3D::SetVelocity(Vec3 velocity) {
    m_body->setLinearVelocity(ToBullet(velocity));
    m_body->activate();
}

void Body3D::SetAngularVelocity(Vec3 velocity) {
    m_body->setAngularVelocity(ToBullet(velocity));
    m_body->activate();
}

// Bullet clears forces after each substep, so one handed to it would act for a tenth of the step.
// As an impulse it counts in full: a force of 10 for 0.02 s on mass 1 adds 0.2 to the speed.
void Body3D::AddForce(Vec3 force) {
    AddImpulse(force * Time::PhysicsStep());
}

// Divides by the public mass, which must not be 0, and so does not depend on the body having been
// built.
void Body3D::AddImpulse(Vec3 impulse) {
    if (!isKinematic) SetVelocity(Velocity() + impulse / mass);
}

Collider3D::Collider3D() : m_probe(std::make_unique<btCollisionObject>()) {
    m_probe->setUserPointer(this);
    Service<World3D>().colliders.push_back(this);
}

Collider3D::~Collider3D() {
    World3D& world = Service<World3D>();
    world.Withdraw(*this);
    std::erase(world.colliders, this);
}

void Collider3D::OnEnable() {
    m_body = Object().GetInParents<Body3D>();
}

// Places the collider first, so the answer fits its present scale and rotation even before a step.
// The box lies along the world axes: a unit cube turned by 45 degrees about one of them is about
// 1.41 wide.
Vec3 Collider3D::BoundsSize() {
    Service<World3D>().Place(*this);
    return m_boundsMax - m_boundsMin;
}

Vec3 Physics3D::Gravity() {
    return Service<World3D>().gravity;
}

// Reaches the bodies in the next _Sync, which wakes those whose pull has changed.
void Physics3D::SetGravity(Vec3 gravity) {
    Service<World3D>().gravity = gravity;
}

void Physics3D::IgnoreLayers(int layerA, int layerB) {
    Service<World3D>().IgnoreLayers(layerA, layerB);
}

// The direction is normalised because the world's Raycast takes distances along it.
std::optional<RayHit3D> Physics3D::Raycast(Ray ray, float maxDistance, LayerMask layers) {
    return Service<World3D>().Raycast({ray.origin, Normalized(ray.direction)}, maxDistance, layers);
}

std::vector<Collider3D*> Physics3D::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Service<World3D>().OverlapSphere(center, radius, layers);
}

}  // namespace yard
