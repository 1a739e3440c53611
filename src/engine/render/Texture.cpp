/*
 * Keeps a picture's pixels as rows from the bottom up, with a short record of which rows each edit
 * touched. Edits pass through _Edit, which raises the revision and notes the rows before handing
 * out the pixels, and RowsChangedSince joins those notes for a reader that holds an older
 * revision. A texture made with NoPixels has no memory to read: GetPixel answers zero and SetPixel
 * does nothing.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>

#include "engine/system/Error.h"

namespace yard {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Enough for the edits of a few frames between two uploads.
constexpr std::size_t kRememberedChanges = 8;

/// Files keep their rows from the top down.
void* RowFromBottom(const SDL_Surface& surface, int y) {
    // Steps by pitch, as a surface may pad its rows. At a height of 4, y = 0 is row 3 of the file.
    return static_cast<char*>(surface.pixels) + std::ptrdiff_t(surface.h - 1 - y) * surface.pitch;
}

}  // namespace

Pixel ToPixel(Color color) {
    // Adding a half rounds where the cast alone would cut: 0.5 becomes 127.5, then 128. The clamp
    // keeps the result within a byte.
    return Pixel(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Texture::Texture(IVec2 size, Color fill) : Texture(size, NoPixels()) {
    m_pixels.assign(std::size_t(m_size.x) * m_size.y, ToPixel(fill));
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    // Brings any file to the byte order of Pixel, so that whole rows can be copied. A failed load
    // passes on as null, and one check covers both steps.
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw Error(fmt::format("cannot read the picture {}: {}", file.string(), SDL_GetError()));

    auto texture = std::make_shared<Texture>(IVec2(rgba->w, rgba->h));
    texture->name = file.stem().string();
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&texture->m_pixels[texture->_Index({0, y})].r, RowFromBottom(*rgba, y), rgba->w * sizeof(Pixel));
    }
    return texture;
}

void Texture::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    for (int y = 0; surface && _Contains({0, y}); ++y) {
        std::memcpy(RowFromBottom(*surface, y), &m_pixels[_Index({0, y})], Width() * sizeof(Pixel));
    }
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error(fmt::format("cannot write the picture {}: {}", file.string(), SDL_GetError()));
    }
}

std::span<Pixel> Texture::EditPixels() {
    return _Edit({0, m_size.y});
}

std::span<Pixel> Texture::EditRows(int first, int count) {
    // Both ends are kept inside the picture: first 6 and count 5 at a height of 8 give rows 6 to
    // 8.
    const IVec2 rows = glm::clamp(IVec2(first, first + std::max(count, 0)), 0, m_size.y);
    // The change is recorded even without pixels, but there is nothing to cut a part from.
    if (m_pixels.empty()) return _Edit(rows);
    return _Edit(rows).subspan(_Index({0, rows.x}), _Index({0, rows.y}) - _Index({0, rows.x}));
}

std::optional<IVec2> Texture::RowsChangedSince(int revision) const {
    if (revision >= m_revision) return IVec2(0);
    // The oldest change remembered must directly follow `revision`. With changes 5 to 12 kept, a
    // reader at 4 gets its band, while one at 3 has missed change 4.
    if (m_changes.empty() || revision < m_changes.front().revision - 1) return std::nullopt;
    // Starts inside out, so that the first change sets both ends. Rows 2 to 4 and 7 to 9 join as 2
    // to 9, with the untouched rows between.
    IVec2 band(m_size.y, 0);
    for (const RowChange& change : m_changes) {
        if (change.revision <= revision) continue;
        band = {std::min(band.x, change.rows.x), std::max(band.y, change.rows.y)};
    }
    return band;
}

std::span<Pixel> Texture::_Edit(IVec2 rows) {
    if (m_changes.size() == kRememberedChanges) m_changes.erase(m_changes.begin());
    // Noted before the caller writes, so later writes through a span that was kept go unrecorded.
    m_changes.push_back({++m_revision, rows});
    return m_pixels;
}

Color Texture::GetPixel(IVec2 point) const {
    if (m_pixels.empty()) return Color(0);
    return Color(m_pixels[_Index(glm::clamp(point, IVec2(0), m_size - 1))]) / 255.0f;
}

Color Texture::GetBilinear(Vec2 uv) const {
    const Vec2 point = uv * Vec2(m_size) - 0.5f;
    // Rounds down even below zero, which a cast would not. At u = 0 the point is -0.5, the corner
    // -1 and the weight 0.5, and GetPixel reads the edge for the column outside.
    const IVec2 corner(glm::floor(point));
    const Vec2 weight = point - Vec2(corner);
    const auto row = [&](int y) { return glm::mix(GetPixel({corner.x, y}), GetPixel({corner.x + 1, y}), weight.x); };
    return glm::mix(row(corner.y), row(corner.y + 1), weight.y);
}

void Texture::SetPixel(IVec2 point, Color color) {
    // Even one point marks all rows as changed.
    if (_Contains(point)) EditPixels()[_Index(point)] = ToPixel(color);
}

void Texture::Paste(const Texture& source, IVec2 from, IVec2 size, IVec2 to) {
    // Asked for once, so the whole paste counts as a single change.
    const std::span<Pixel> pixels = EditPixels();
    for (IVec2 offset(0); offset.y < size.y; ++offset.y) {
        for (offset.x = 0; offset.x < size.x; ++offset.x) {
            if (!source._Contains(from + offset) || !_Contains(to + offset)) continue;
            pixels[_Index(to + offset)] = source.m_pixels[source._Index(from + offset)];
        }
    }
}

bool Texture::_Contains(IVec2 point) const {
    return !m_pixels.empty() && point.x >= 0 && point.y >= 0 && point.x < m_size.x && point.y < m_size.y;
}

}  // namespace yard
