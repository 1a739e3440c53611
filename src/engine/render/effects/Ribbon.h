// Base of trails and lines: a band through points that turns its face to the camera.
#pragma once

#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/effects/Ramp.h"

namespace yard {

class Ribbon : public Renderer {
public:
    /// In world units.
    float width = 0.1f;
    // From the first point of a line, and from the head of a trail.
    Ramp<float> widthAlong;
    Ramp<Color> colorAlong;

protected:
    struct Knot {
        Vec3 position;
        /// From 0 to 1; also the x of the material's texture.
        float along;
    };

    Ribbon() : Renderer(Material::Shared("Tinted")) {}
    void _DrawBand(Painter& painter, std::span<const Knot> knots) const;
    float _WidthAt(float along) const { return width * Sample(widthAlong, along); }
    Color _ColorAt(float along) const { return tint * Sample(colorAlong, along); }
};

}  // namespace yard
