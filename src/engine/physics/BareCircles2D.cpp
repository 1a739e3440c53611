/*
 * Builds a Box2D world of dynamic circles in an open-topped box and steps it with the solver's
 * iteration counts. The constructor sets up everything; after that, stepping and counting contacts
 * work directly on the world.
 */
#include "engine/physics/BareCircles2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Solver2D.h"

namespace yard {
namespace {

constexpr float kWallThickness = 4;

void AddWall(b2World& world, Vec2 centre, Vec2 halfSize) {
    b2BodyDef definition;
    definition.position = {centre.x, centre.y};
    b2PolygonShape shape;
    shape.SetAsBox(halfSize.x, halfSize.y);
    world.CreateBody(&definition)->CreateFixture(&shape, 0);
}

}  // namespace

BareCircles2D::BareCircles2D(std::span<const Circle> circles, const Rect& box, Vec2 gravity)
    : m_world(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))) {
    m_world->SetAllowSleeping(false);
    const Vec2 size = box.Size();
    // Walls are placed by their centre, so half a thickness outwards puts the inner face exactly
    // on the edge of the box. The floor runs 4 further on both sides to close the corners under
    // the walls.
    const float half = kWallThickness / 2;
    AddWall(*m_world, {box.Center().x, box.min.y - half}, {size.x / 2 + kWallThickness, half});
    AddWall(*m_world, {box.min.x - half, box.Center().y}, {half, size.y / 2});
    AddWall(*m_world, {box.max.x + half, box.Center().y}, {half, size.y / 2});
    for (const Circle& circle : circles) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = {circle.centre.x, circle.centre.y};
        b2CircleShape shape;
        shape.m_radius = circle.radius;
        b2MassData unitDensity;
        shape.ComputeMass(&unitDensity, 1);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        // Box2D takes density, not mass. A circle of radius 0.5 weighs about 0.785 at density 1,
        // so a mass of 1 needs about 1.27. The radius must be above zero.
        fixture.density = circle.mass / unitDensity.mass;
        fixture.friction = circle.friction;
        fixture.restitution = circle.bounciness;
        m_world->CreateBody(&definition)->CreateFixture(&fixture);
    }
}

// Defined here, where `b2World` is a complete type that the pointer can delete.
BareCircles2D::~BareCircles2D() = default;

void BareCircles2D::Step(float seconds) {
    m_world->Step(seconds, kVelocityIterations, kPositionIterations);
}

int BareCircles2D::Contacts() const {
    int touching = 0;
    for (const b2Contact* contact = m_world->GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds pairs whose bounding boxes merely overlap.
        touching += contact->IsTouching();
    }
    return touching;
}

}  // namespace yard
