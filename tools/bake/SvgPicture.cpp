/*
 * Renders an SVG file to straight RGBA pixels and reads its slice borders and scale. RenderSvg
 * runs three steps on one SvgPicture, and their order is fixed: ReadAttributes sets the scale that
 * Rasterise needs for the size, and BleedColors works on the finished pixels. Errors from any step
 * leave with the file name in front.
 */
#include "SvgPicture.h"

#include <librsvg/rsvg.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace yard {
namespace {

/// One pixel each on a screen 1080 wide.
constexpr float kDefaultScale = 1.5f;

// Ties a C object to its release function, so that it is freed on every way out, exceptions
// included. A null pointer is not released.
template <class T, class Release>
auto Own(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

// Searches the plain text for the first match and parses no XML. Reading stops at the first thing
// that is not a number, normally the closing quote; a missing attribute gives an empty list.
std::vector<float> ReadNumbers(const std::string& svg, const std::string& attribute) {
    const std::string opening = attribute + "=\"";
    const std::size_t start = svg.find(opening);
    if (start == svg.npos) return {};
    std::istringstream numbers(svg.substr(start + opening.size()));
    return {std::istream_iterator<float>(numbers), {}};
}

void ReadAttributes(const std::filesystem::path& file, SvgPicture& picture) {
    std::ifstream stream(file);
    const std::string svg(std::istreambuf_iterator<char>(stream), {});
    const std::vector<float> scale = ReadNumbers(svg, "data-scale");
    const std::vector<float> slice = ReadNumbers(svg, "data-slice");
    if (slice.size() > 1 && slice.size() != 4) throw std::runtime_error("data-slice takes one number or four");
    picture.scale = scale.empty() ? kDefaultScale : scale.front();
    for (int side = 0; side < 4 && !slice.empty(); ++side) {
        // With one number the remainder is 0 for each side, so all four share it. A slice of 12 at
        // scale 1.5 becomes 18 pixels.
        picture.border[side] = slice[side % slice.size()] * picture.scale;
    }
}

glm::u8vec4 Unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return glm::u8vec4(0);
    const glm::uvec3 color(argb >> 16 & 255, argb >> 8 & 255, argb & 255);
    // Cairo stores colours multiplied by alpha. Half of alpha is added to round: red 64 at alpha
    // 128 gives (16320 + 64) / 128 = 128.
    return {glm::min((color * 255u + alpha / 2) / alpha, 255u), alpha};
}

void Rasterise(const std::filesystem::path& file, SvgPicture& picture) {
    GError* error = nullptr;
    const auto handle = Own(rsvg_handle_new_from_file(file.c_str(), &error), g_object_unref);
    // The exception copies the message before the temporary owner frees the error.
    if (!handle) throw std::runtime_error(Own(error, g_error_free)->message);
    glm::dvec2 units(0);
    rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &units.x, &units.y);
    picture.size = glm::round(glm::vec2(units) * picture.scale);
    if (picture.size.x <= 0 || picture.size.y <= 0)
        throw std::runtime_error("the root element needs a width and a height");

    const auto surface =
        Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.size.x, picture.size.y), cairo_surface_destroy);
    const auto cairo = Own(cairo_create(surface.get()), cairo_destroy);
    // Scaled by the rounded size, so the drawing fills the picture exactly: 33 units at 1.5 are
    // 49.5, hence 50 pixels and a factor of 50 / 33.
    cairo_scale(cairo.get(), picture.size.x / units.x, picture.size.y / units.y);
    const RsvgRectangle viewport{0, 0, units.x, units.y};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
        throw std::runtime_error(Own(error, g_error_free)->message);
    }
    // Cairo may still hold back drawing, so the flush has to come before the pixels are read.
    cairo_surface_flush(surface.get());
    const auto* argb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (int i = 0; i < picture.size.x * picture.size.y; ++i) picture.pixels.push_back(Unpremultiply(argb[i]));
}

/// Without this, filtering mixes the black of clear pixels into every edge.
void BleedColors(SvgPicture& picture) {
    const int count = static_cast<int>(picture.pixels.size());
    std::vector<bool> hasColor(count);
    std::vector<int> queue;
    // All visible pixels enter the queue first, so colour spreads from them one step at a time and
    // reaches each clear pixel from a nearest one. A wholly clear picture stays as it is.
    for (int i = 0; i < count; ++i) {
        hasColor[i] = picture.pixels[i].a > 0;
        if (hasColor[i]) queue.push_back(i);
    }
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        const int x = from % picture.size.x;
        // At the left or right edge the step is 0 and leads back to the pixel itself, which has
        // its colour already, so nothing wraps into the next row.
        for (const int to :
             {from - (x > 0), from + (x + 1 < picture.size.x), from - picture.size.x, from + picture.size.x}) {
            if (to < 0 || to >= count || hasColor[to]) continue;
            hasColor[to] = true;
            // Alpha stays 0, so the pixel remains invisible.
            picture.pixels[to] = {glm::u8vec3(picture.pixels[from]), 0};
            queue.push_back(to);
        }
    }
}

}  // namespace

SvgPicture RenderSvg(const std::filesystem::path& file) try {
    SvgPicture picture;
    ReadAttributes(file, picture);
    Rasterise(file, picture);
    BleedColors(picture);
    return picture;
} catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

}  // namespace yard
