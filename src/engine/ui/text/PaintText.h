// Paints text into a texture, for numbers on balls and pieces.
#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/ui/text/TextStyle.h"

namespace yard {

/// Lays `text` over the picture, centred in `box` and shrunk until it fits there with its outline. All in pixels.
/// For a clear texture, fill it with the outline's colour at alpha zero, so that filtering leaves no dark fringe.
void PaintText(Texture& target, std::string_view text, const Rect& box, float fontSize, Color color,
               const TextStyle& style = {});

}  // namespace yard
