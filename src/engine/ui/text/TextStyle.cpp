/*
 * Turns a style into glyph layers: shadow, then outline, then face, leaving out the first two when
 * they would not show.
 */
#include "engine/ui/text/TextStyle.h"

namespace yard {
namespace {

/// Lets labels of nearly the same size share their glyphs.
float ToQuarter(float pixels) {
    return std::round(pixels * 4) / 4;
}

}  // namespace

std::vector<TextLayer> TextStyle::Layers(float fontSize, float scale) const {
    const float size = ToQuarter(fontSize * scale);
    const float outline = outlineColor.a > 0 ? ToQuarter(outlineWidth * scale) : 0;
    // `Font::Render` blurs twice along each axis, so half the softness is enough: 6 gives radius
    // 3.
    const int blur = static_cast<int>(std::ceil(shadowSoftness * scale / 2));
    std::vector<TextLayer> layers;
    if (shadowColor.a > 0) layers.push_back({{size, outline, blur}, glm::round(shadowOffset * scale), shadowColor});
    if (outline > 0) layers.push_back({{size, outline}, {0, 0}, outlineColor});
    layers.push_back({{size}});
    return layers;
}

}  // namespace yard
