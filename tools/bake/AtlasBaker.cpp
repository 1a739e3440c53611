/*
 * Renders the SVG files of a folder, packs them on shelves and writes one PNG with a text index.
 * ReadCells sorts the sprites, Pack looks for a width at which PlaceOnShelves fits them, and the
 * corners it leaves in the cells are what WritePicture and WriteIndex both rely on. Packing
 * therefore has to come before either writer, and both need the same height.
 */
#include "AtlasBaker.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <fstream>

#include "SvgPicture.h"

namespace yard {
namespace {

/// Around each sprite, filled with its edge pixels so that filtering never reaches a neighbour.
constexpr int kPadding = 4;
constexpr int kSmallestSide = 128;
constexpr int kLargestSide = 4096;

struct Cell {
    std::string name;
    SvgPicture picture;
    /// Of the padded cell, from the top left.
    glm::ivec2 corner{0};

    // Padding on both sides, rounded up to a multiple of kPadding: a sprite 30 wide takes (30 +
    // 11) / 4 * 4 = 40, and so does one 32 wide.
    glm::ivec2 Size() const { return (picture.size + 3 * kPadding - 1) / kPadding * kPadding; }
};

/// Tallest first, which keeps the shelves full.
std::vector<Cell> ReadCells(const std::filesystem::path& folder) {
    std::vector<Cell> cells;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") cells.push_back({entry.path().stem(), RenderSvg(entry.path())});
    }
    // The name settles equal heights, so the layout does not depend on the order in which the
    // directory is listed.
    std::ranges::sort(cells, {}, [](const Cell& cell) { return std::pair(-cell.Size().y, cell.name); });
    return cells;
}

glm::ivec2 PlaceOnShelves(std::vector<Cell>& cells, int width) {
    glm::ivec2 next(0);
    // Starting from 1 gives an empty folder a picture of one pixel rather than none.
    glm::ivec2 used(1);
    for (Cell& cell : cells) {
        // A new shelf starts below everything placed so far. At width 128, a cell 60 wide after
        // one of 80 would reach 140 and so moves down. A cell wider than the atlas stays at x = 0,
        // and the returned width then makes Pack try a larger side.
        if (next.x > 0 && next.x + cell.Size().x > width) next = {0, used.y};
        cell.corner = next;
        used = glm::max(used, next + cell.Size());
        next.x += cell.Size().x;
    }
    return used;
}

glm::ivec2 Pack(std::vector<Cell>& cells) {
    for (int side = kSmallestSide; side <= kLargestSide; side *= 2) {
        const glm::ivec2 used = PlaceOnShelves(cells, side);
        // The height may be twice the width, up to the largest side. Each try overwrites the
        // corners, so those of the fitting width remain.
        if (used.x <= side && used.y <= std::min(2 * side, kLargestSide)) return used;
    }
    throw std::runtime_error("the sprites do not fit into one atlas");
}

void WritePicture(const std::vector<Cell>& cells, glm::ivec2 size, const std::string& file) {
    std::vector<glm::u8vec4> pixels(size.x * size.y, glm::u8vec4(0));
    for (const Cell& cell : cells) {
        for (int y = 0; y < cell.Size().y; ++y) {
            for (int x = 0; x < cell.Size().x; ++x) {
                // Clamping repeats the edge pixels across the padding and the extra from rounding
                // up: x = 0 to 4 all read column 0.
                const glm::ivec2 from = glm::clamp(glm::ivec2(x, y) - kPadding, glm::ivec2(0), cell.picture.size - 1);
                pixels[(cell.corner.y + y) * size.x + cell.corner.x + x] =
                    cell.picture.pixels[from.y * cell.picture.size.x + from.x];
            }
        }
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("{}: {}", file, image.message));
    }
}

void WriteIndex(const std::vector<Cell>& cells, int height, const std::string& file) {
    std::ofstream index(file);
    for (const auto& [name, picture, corner] : cells) {
        // Rows are counted from the top here but from the bottom in the index: with height 200,
        // corner.y 40 and a sprite 30 high, y is 200 - 40 - 4 - 30 = 126.
        index << fmt::format("{:?} {} {} {} {} {} {} {} {} {}\n", name, corner.x + kPadding,
                             height - corner.y - kPadding - picture.size.y, picture.size.x, picture.size.y,
                             picture.scale, picture.border[0], picture.border[1], picture.border[2], picture.border[3]);
    }
    // Flushing brings out write errors that buffering would hide until the stream closes.
    if (!index.flush()) throw std::runtime_error("cannot write " + file);
}

}  // namespace

void BakeAtlas(const std::filesystem::path& folder, const std::filesystem::path& target) {
    std::vector<Cell> cells = ReadCells(folder);
    const glm::ivec2 size = Pack(cells);
    WritePicture(cells, size, target.string() + ".png");
    WriteIndex(cells, size.y, target.string() + ".atlas");
}

}  // namespace yard
