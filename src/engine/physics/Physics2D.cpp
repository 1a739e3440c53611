/*
 * Runs Box2D underneath the 2D components. Bodies and colliders enter themselves in the lists of
 * one shared World2D, which copies the game's changes into Box2D before a step, a ray cast or an
 * overlap test, and passes the results to the scene objects after a step. Bodies are brought up to
 * date before colliders, because a collider puts its fixture on a body. Fixtures point back at
 * their colliders, so a fixture has to go before its collider does. Contacts found during a step
 * are queued and told once it is over.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Solver2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/system/Application.h"
#include "engine/system/Service.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

/// Box2D refuses a shape with no area, which an object scaled to nothing would give.
constexpr float kLeastExtent = 0.01f;

b2Vec2 ToBox(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox(b2Vec2 v) {
    return {v.x, v.y};
}

// Turns the right axis and measures where it then points in the x-y plane, in radians from -pi to
// pi. If right ends up at (0, 1), the answer is atan2(1, 0), about 1.57.
float AngleOf(Quat rotation) {
    const Vec3 right = rotation * kRight;
    return std::atan2(right.y, right.x);
}

Collider2D& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace

class World2D : public b2ContactListener {
public:
    World2D() {
        world.SetContactListener(this);
        Application& application = Application::Current();
        // A blend of 1 puts objects at the last step's result, so that the next step does not
        // start from the in-between placement on screen.
        application.AddToFrame(FramePhase::BeforePhysics, [this] { _ShowBodies(1); });
        application.AddToFrame(FramePhase::Physics, [this] { _Step(); });
        application.AddToFrame(FramePhase::AfterPhysics, [this] { _ShowBodies(BodyPose::FrameBlend()); });
    }

    /// Brings the simulation up to date with what the game has done to the components.
    void Sync() {
        for (Body2D* body : bodies) body->_Sync();
        for (Collider2D* collider : colliders) _Sync(*collider);
    }

    /// Gives a body the mass that an impulse needs, even before its first step.
    void Prepare(Body2D& body) {
        body._Sync();
        for (const auto& component : body.Object().Components()) {
            if (auto* collider = dynamic_cast<Collider2D*>(component.get())) _Sync(*collider);
        }
    }

    // The pointer is cleared first, so a second call does nothing. Destroying a fixture ends its
    // contacts, which can queue trigger exits through EndContact.
    void DropFixture(Collider2D& collider) {
        if (b2Fixture* fixture = std::exchange(collider.m_fixture, nullptr))
            fixture->GetBody()->DestroyFixture(fixture);
    }

    // DestroyBody would free the fixtures too, but leave their colliders pointing at them.
    void DropBody(b2Body* body) {
        while (b2Fixture* fixture = body->GetFixtureList()) DropFixture(ColliderOf(fixture));
        world.DestroyBody(body);
    }

    // Builds the probe's shape afresh from its object, so the probe itself needs no fixture. The
    // search stops when the span is full.
    int Overlap(Collider2D& probe, const ContactFilter2D& filter, std::span<Collider2D*> found) {
        Sync();
        const Shape shape = _ShapeOf(_OutlineOf(probe));
        const b2Transform placement(ToBox(probe.Object().Position()), b2Rot(AngleOf(probe.Object().Rotation())));
        std::size_t count = 0;
        for (Collider2D* other : colliders) {
            if (count == found.size()) break;
            if (other == &probe || !_IsFound(*other, filter)) continue;
            const b2Fixture& fixture = *other->m_fixture;
            if (b2TestOverlap(_Base(shape), 0, fixture.GetShape(), 0, placement, fixture.GetBody()->GetTransform())) {
                found[count++] = other;
            }
        }
        return static_cast<int>(count);
    }

    // Expects a direction of length 1, because Box2D answers with a fraction of the ray: with a
    // maxDistance of 1000, a fraction of 0.02 is a hit 20 away. Colliders at equal distances keep
    // their order in the list.
    std::vector<RayHit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
        Sync();
        std::vector<RayHit2D> hits;
        const b2RayCastInput ray{ToBox(origin), ToBox(origin + direction * maxDistance), 1};
        for (Collider2D* collider : colliders) {
            b2RayCastOutput hit{};
            if (!_IsFound(*collider, {layers, true}) || !collider->m_fixture->RayCast(&hit, ray, 0)) continue;
            const float distance = hit.fraction * maxDistance;
            hits.push_back({collider, origin + direction * distance, distance});
        }
        std::ranges::stable_sort(hits, {}, &RayHit2D::distance);
        return hits;
    }

    b2World world{{0, -9.81f}};
    std::vector<Body2D*> bodies;
    std::vector<Collider2D*> colliders;

private:
    using Shape = std::variant<b2CircleShape, b2PolygonShape>;

    static const b2Shape* _Base(const Shape& shape) {
        return std::visit([](const b2Shape& base) { return &base; }, shape);
    }

    static Collider2D::Outline _OutlineOf(const Collider2D& collider) {
        return collider._Outline(glm::abs(collider.Object().WorldScale()));
    }

    // A half size of zero marks a circle. A box scaled to nothing both ways takes that path too
    // and ends as a circle of radius 0.01, while a half size of (0, 2) becomes a box of (0.01, 2).
    static Shape _ShapeOf(const Collider2D::Outline& outline) {
        if (outline.halfSize == Vec2(0)) {
            b2CircleShape circle;
            circle.m_p = ToBox(outline.centre);
            circle.m_radius = std::max(outline.radius, kLeastExtent);
            return circle;
        }
        b2PolygonShape box;
        const Vec2 halfSize = glm::max(outline.halfSize, kLeastExtent);
        box.SetAsBox(halfSize.x, halfSize.y, ToBox(outline.centre), 0);
        return box;
    }

    static bool _IsFound(const Collider2D& collider, const ContactFilter2D& filter) {
        return collider.m_fixture && collider.m_fixture->GetBody()->IsEnabled() &&
               (filter.includesTriggers || !collider.isTrigger) &&
               (filter.layers & Layer::Mask(collider.Object().GetLayer()));
    }

    void _Sync(Collider2D& collider) {
        if (!collider.IsRunning()) return;
        b2Body& body = collider.m_dynamicBody ? *collider.m_dynamicBody->m_body : _StandingBodyOf(collider);
        const Collider2D::Outline outline = _OutlineOf(collider);
        // A new fixture loses the contacts of the old one, so it is made just when there is none
        // or the outline has changed.
        if (!collider.m_fixture || outline != collider.m_outline) _MakeFixture(collider, body, outline);
        collider.m_fixture->SetSensor(collider.isTrigger);
        collider.m_fixture->SetFriction(collider.friction);
        collider.m_fixture->SetRestitution(collider.bounciness);
    }

    b2Body& _StandingBodyOf(Collider2D& collider) {
        if (!collider.m_ownBody) {
            const b2BodyDef standing;
            collider.m_ownBody = world.CreateBody(&standing);
        }
        if (collider.m_pose.FollowObject(collider.Object())) {
            collider.m_ownBody->SetTransform(ToBox(collider.m_pose.Position()), AngleOf(collider.m_pose.Rotation()));
            // A sleeping body would not notice that its floor has moved.
            for (Body2D* body : bodies) body->m_body->SetAwake(true);
        }
        return *collider.m_ownBody;
    }

    void _MakeFixture(Collider2D& collider, b2Body& body, const Collider2D::Outline& outline) {
        DropFixture(collider);
        const Shape shape = _ShapeOf(collider.m_outline = outline);
        // Box2D derives mass from density and area, so the wanted mass is divided by the mass at
        // density 1. A 2 by 1 box weighs 2 there, so for a body of mass 4 its density becomes 2.
        b2MassData unitDensity;
        _Base(shape)->ComputeMass(&unitDensity, 1);
        b2FixtureDef definition;
        definition.shape = _Base(shape);
        definition.density = collider.m_dynamicBody ? collider.m_dynamicBody->mass / unitDensity.mass : 0;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        collider.m_fixture = body.CreateFixture(&definition);
    }

    void _Step() {
        Sync();
        // Without bodies there is nothing to move, but Deliver still has to run for exits queued
        // when fixtures were dropped.
        if (!bodies.empty()) world.Step(Time::PhysicsStep(), kVelocityIterations, kPositionIterations);
        for (Body2D* body : bodies) {
            const b2Body& simulated = *body->m_body;
            if (!simulated.IsEnabled()) continue;
            // Box2D has no z, so the depth is carried over from the pose.
            body->m_pose.RecordStep(body->Object(), {FromBox(simulated.GetPosition()), body->m_pose.Position().z},
                                    glm::angleAxis(simulated.GetAngle(), kForward));
        }
        m_contacts.Deliver();
    }

    void _ShowBodies(float blend) {
        for (Body2D* body : bodies) {
            if (body->m_body->IsEnabled()) body->m_pose.Show(body->Object(), blend);
        }
    }

    static bool _IsTrigger(b2Contact* contact) {
        return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    }

    // Box2D calls this in the middle of a step, when its world is locked against creating and
    // destroying bodies, so the contact is just queued.
    void BeginContact(b2Contact* contact) override {
        m_contacts.Add(_IsTrigger(contact) ? &ContactListener2D::OnTriggerEnter : &ContactListener2D::OnContactBegin,
                       ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    }

    // Solid contacts end without a message. Box2D also calls this when a touching fixture is
    // destroyed or its body is disabled, which is how switching a collider off leads to an exit.
    void EndContact(b2Contact* contact) override {
        if (!_IsTrigger(contact)) return;
        m_contacts.Add(&ContactListener2D::OnTriggerExit, ColliderOf(contact->GetFixtureA()),
                       ColliderOf(contact->GetFixtureB()));
    }

    ContactQueue<Collider2D> m_contacts;
};

Body2D::Body2D() {
    World2D& world = Service<World2D>();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.enabled = false;
    m_body = world.world.CreateBody(&definition);
    world.bodies.push_back(this);
}

Body2D::~Body2D() {
    World2D& world = Service<World2D>();
    world.DropBody(m_body);
    std::erase(world.bodies, this);
}

void Body2D::_Sync() {
    const bool takesPart = m_isSimulated && IsRunning();
    // Entering or leaving the simulation drops the old step, so no blend reaches back across the
    // change. The body is then moved before it is enabled, or it could make contacts at its old
    // place.
    if (takesPart != m_body->IsEnabled()) m_pose.Settle(Object());
    if (takesPart && m_pose.FollowObject(Object())) {
        m_body->SetTransform(ToBox(m_pose.Position()), AngleOf(m_pose.Rotation()));
        m_body->SetAwake(true);
    }
    m_body->SetEnabled(takesPart);
    m_body->SetGravityScale(gravityScale);
    m_body->SetLinearDamping(drag);
    m_body->SetAngularDamping(angularDrag);
    m_body->SetFixedRotation(freezesRotation);
}

void Body2D::SetSimulated(bool isSimulated) {
    m_isSimulated = isSimulated;
    _Sync();
}

Vec2 Body2D::Velocity() const {
    return FromBox(m_body->GetLinearVelocity());
}

void Body2D::SetVelocity(Vec2 velocity) {
    m_body->SetLinearVelocity(ToBox(velocity));
}

void Body2D::SetAngularVelocity(float degrees) {
    m_body->SetAngularVelocity(glm::radians(degrees));
}

// Box2D divides a force by the mass during the step, after Sync has made the fixtures, so no
// Prepare is needed here.
void Body2D::AddForce(Vec2 force) {
    m_body->ApplyForceToCenter(ToBox(force), true);
}

// An impulse changes the velocity at once by impulse over mass, so the fixtures that give the mass
// must exist first. On a body of mass 2 with one collider, an impulse of 6 adds a speed of 3.
void Body2D::AddImpulse(Vec2 impulse) {
    Service<World2D>().Prepare(*this);
    m_body->ApplyLinearImpulseToCenter(ToBox(impulse), true);
}

Collider2D::Collider2D() {
    Service<World2D>().colliders.push_back(this);
}

Collider2D::~Collider2D() {
    World2D& world = Service<World2D>();
    world.DropFixture(*this);
    if (m_ownBody) world.DropBody(m_ownBody);
    std::erase(world.colliders, this);
}

void Collider2D::OnDisable() {
    Service<World2D>().DropFixture(*this);
}

int Collider2D::Overlap(const ContactFilter2D& filter, std::span<Collider2D*> found) {
    return Service<World2D>().Overlap(*this, filter, found);
}

// Reads Box2D's list without a sync; a collider that has no fixture gets 0. The list belongs to
// the whole body, so contacts of its other fixtures are passed over. A contact can exist while
// just the bounding boxes overlap, hence the IsTouching test.
int Collider2D::Contacts(std::span<Collider2D*> found) const {
    std::size_t count = 0;
    b2ContactEdge* edge = m_fixture ? m_fixture->GetBody()->GetContactList() : nullptr;
    for (; edge && count < found.size(); edge = edge->next) {
        b2Fixture* own = edge->contact->GetFixtureA();
        b2Fixture* other = edge->contact->GetFixtureB();
        if (other == m_fixture) std::swap(own, other);
        if (own == m_fixture && edge->contact->IsTouching() && !other->IsSensor()) found[count++] = &ColliderOf(other);
    }
    return static_cast<int>(count);
}

void Physics2D::SetGravity(Vec2 gravity) {
    Service<World2D>().world.SetGravity(ToBox(gravity));
}

std::vector<RayHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    return Service<World2D>().Raycast(origin, Normalized(direction), maxDistance, layers);
}

}  // namespace yard
