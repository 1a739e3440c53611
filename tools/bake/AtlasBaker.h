// Packs a folder of SVG files into one picture.
#pragma once

#include <filesystem>

namespace yard {

/// Writes `<target>.png` and the index `<target>.atlas`. The index has a line for each sprite: the quoted name; x, y
/// (from the bottom left), width and height in pixels; pixels per SVG unit; the left, bottom, right and top slice
/// borders in pixels.
void BakeAtlas(const std::filesystem::path& folder, const std::filesystem::path& target);

}  // namespace yard
