// Reads colour markup, breaks text into lines and gives each character its place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Math.h"

namespace yard {

struct MarkedText {
    std::u32string characters;
    /// One for each character; absent where the markup gives none.
    std::vector<std::optional<Color>> colors;
};

/// Understands <color=#RRGGBB>, <color=#RRGGBBAA>, a few colour names and </color>; any other tag stays as text.
MarkedText ParseText(std::string_view text, bool hasMarkup);

struct TextFormat {
    float fontSize = 32;
    /// A factor on the line height.
    float lineSpacing = 1;
    Vec2 alignment{0.5f};
    bool wraps = false;
};

struct TextLayout {
    /// The start of each character on its base line, spaces and line feeds included.
    std::vector<Vec2> pens;
    Vec2 size{0};
    float fontSize = 0;
    /// A word was longer than a line.
    bool splitsWord = false;
};

float LineWidth(std::u32string_view line, float fontSize);
TextLayout LayOutText(std::u32string_view text, const TextFormat& format, const Rect& box);
/// Whether the letters stay inside a box of that size.
bool IsInside(const TextLayout& layout, Vec2 boxSize);
/// At the largest size, down to `minFontSize`, at which the text stays inside the box.
TextLayout LayOutTextToFit(std::u32string_view text, TextFormat format, const Rect& box, float minFontSize);

}  // namespace yard
