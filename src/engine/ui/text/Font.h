// The game's one typeface with its Chinese fallback: measures and pictures of single characters.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/system/Math.h"

namespace yard {

/// All lengths in pixels.
struct GlyphStyle {
    float size = 0;
    /// How far the shape is grown on every side.
    float outline = 0;
    int blur = 0;

    auto operator<=>(const GlyphStyle&) const = default;
};

struct GlyphBitmap {
    IVec2 size{0};
    /// From the pen on the base line to the lower left corner.
    IVec2 offset{0};
    /// Bottom row first.
    std::vector<std::uint8_t> coverage;
};

/// Reached through `Service<Font>()`. Measures are shares of the font size.
class Font {
public:
    static constexpr float kLineHeight = 1.2f;
    /// From the top of a line to its base line; it sets capitals and digits in the middle of the line.
    static constexpr float kBaseline = 0.96f;

    /// Throws `FatalError` when the font files are missing.
    Font();
    ~Font();

    float Advance(char32_t character);
    GlyphBitmap Render(char32_t character, const GlyphStyle& style);

private:
    struct Faces;
    std::unique_ptr<Faces> m_faces;
};

}  // namespace yard
