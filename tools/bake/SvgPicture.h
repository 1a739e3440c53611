// One SVG file as pixels. Its root element may carry data-slice="left bottom right top" (or one number for all four),
// in SVG units, and data-scale="pixels per unit".
#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <vector>

namespace yard {

struct SvgPicture {
    glm::ivec2 size{0};
    float scale = 1;
    /// Left, bottom, right and top, in pixels.
    glm::vec4 border{0};
    /// Top row first, not premultiplied. A clear pixel has the colour of the nearest that is not.
    std::vector<glm::u8vec4> pixels;
};

SvgPicture RenderSvg(const std::filesystem::path& file);

}  // namespace yard
