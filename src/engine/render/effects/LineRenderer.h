// A solid or dotted line through points.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/effects/Ribbon.h"

namespace yard {

class LineRenderer : public Ribbon {
public:
    void Draw(Painter& painter) override;

    std::vector<Vec3> points;
    /// False: the points are in the object's space.
    bool isInWorldSpace = true;
    /// Above zero, the line is dots this far apart.
    float dotSpacing = 0;
    /// How far the dots have crawled along the line.
    float dotOffset = 0;
    /// None: round dots.
    SpritePtr dotSprite;

private:
    void _DrawDots(Painter& painter, std::span<const Knot> knots, float length) const;
};

}  // namespace yard
