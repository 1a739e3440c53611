// A picture kept in memory, sent to the graphics device when it is first drawn and after each change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/scene/Ref.h"
#include "engine/system/Math.h"

namespace yard {

/// Red, green, blue and straight (not premultiplied) alpha.
using Pixel = glm::u8vec4;

Pixel ToPixel(Color color);

/// Pixel (0, 0) and texture coordinate (0, 0) are at the bottom left.
class Texture : public Asset, public Tracked {
public:
    explicit Texture(IVec2 size, Color fill = Color(0));
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Throws an `Error` when the file cannot be read.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file);
    /// Throws an `Error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    IVec2 Size() const { return m_size; }
    int Width() const { return m_size.x; }
    int Height() const { return m_size.y; }

    /// Rows from the bottom up.
    std::span<const Pixel> Pixels() const { return m_pixels; }
    /// Counts as a change: ask again for every edit.
    std::span<Pixel> EditPixels();
    /// Rows `first` to `first + count` alone, so that only they need to go to the device again.
    std::span<Pixel> EditRows(int first, int count);
    /// The band of rows, as first and end, that changed after `revision`; none if it is too long ago to tell.
    std::optional<IVec2> RowsChangedSince(int revision) const;
    /// A point outside reads the nearest edge.
    Color GetPixel(IVec2 point) const;
    Color GetBilinear(Vec2 uv) const;
    /// A point outside is ignored.
    void SetPixel(IVec2 point, Color color);
    /// Copies a block of `source` without blending; what falls outside either picture is left out.
    void Paste(const Texture& source, IVec2 from, IVec2 size, IVec2 to);
    void Paste(const Texture& source, IVec2 to) { Paste(source, {0, 0}, source.Size(), to); }

    /// Grows with every change of the pixels.
    int Revision() const { return m_revision; }

    // Set these before the texture is first drawn.
    bool hasMipmaps = false;
    bool repeats = false;

protected:
    struct NoPixels {};
    Texture(IVec2 size, NoPixels) : m_size(glm::max(size, 1)) {}

private:
    bool _Contains(IVec2 point) const;
    std::size_t _Index(IVec2 point) const { return std::size_t(point.y) * m_size.x + point.x; }

    struct RowChange {
        int revision;
        IVec2 rows;
    };

    std::span<Pixel> _Edit(IVec2 rows);

    IVec2 m_size;
    std::vector<Pixel> m_pixels;
    int m_revision = 0;
    /// The latest changes, oldest first.
    std::vector<RowChange> m_changes;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace yard
