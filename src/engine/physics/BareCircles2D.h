// The yardstick of the 2D physics: the same circles in a plain Box2D world, with nothing around them.
#pragma once

#include <memory>
#include <span>

#include "engine/system/Math.h"

class b2World;

namespace yard {

/// Its bodies never sleep, so that every step costs what a step of a busy board costs.
class BareCircles2D {
public:
    struct Circle {
        Vec2 centre;
        float radius = 0.5f;
        float mass = 1;
        float friction = 0.2f;
        float bounciness = 0;
    };

    /// `box` is the inside of a floor and two walls, with no lid.
    BareCircles2D(std::span<const Circle> circles, const Rect& box, Vec2 gravity);
    ~BareCircles2D();

    void Step(float seconds);
    /// Pairs of shapes that touch now.
    int Contacts() const;

private:
    std::unique_ptr<b2World> m_world;
};

}  // namespace yard
