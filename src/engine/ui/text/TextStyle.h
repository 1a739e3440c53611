// The outline and the shadow of a text, and the layers of glyphs that draw them.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/text/Font.h"

namespace yard {

struct TextLayer {
    GlyphStyle glyphs;
    /// In pixels.
    IVec2 offset{0};
    /// Absent for the face, which has the text's own colours.
    std::optional<Color> color;
};

struct TextStyle {
    Color outlineColor{0};
    float outlineWidth = 0;
    Color shadowColor{0};
    Vec2 shadowOffset{0};
    float shadowSoftness = 0;

    /// Back to front, at `scale` pixels per unit.
    std::vector<TextLayer> Layers(float fontSize, float scale) const;
};

}  // namespace yard
