/*
 * Turns single characters into coverage bitmaps and advance widths through FreeType. `Advance` and
 * `Render` both pick the face with `Faces::For`, so a character is measured in the same font that
 * draws it. `Render` shapes the outline first, rasterises it, then blurs the copied pixels. The
 * library, the stroker and the size set on a face are shared by all calls, so `Render` sets size
 * and stroke anew each time.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <unordered_map>

#include "engine/system/Error.h"
#include "engine/system/Files.h"

namespace yard {
namespace {

/// The fallback is a regular weight; this share of the size thickens it to stand beside the main face.
constexpr float kFallbackBolding = 0.035f;
constexpr int kBlurPasses = 2;

// FreeType takes lengths in 1/64 pixel: 1.5 pixels become 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// The face's zero has a dot in it, its last contour, which makes it read as an eight on a small ball.
void RemoveDot(FT_Outline& zero) {
    // Other shapes pass untouched. `contours` holds the index of each contour's last point, so if
    // the second ends at point 23, 24 points stay.
    if (zero.n_contours != 3) return;
    zero.n_contours = 2;
    zero.n_points = static_cast<short>(zero.contours[1] + 1);
}

// FreeType's rows run from the top here, so they are copied in reverse. With `top` 20 and 24 rows
// the ink starts 4 below the base line; a margin of 6 makes the offset -10.
GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph, int margin) {
    const IVec2 ink(glyph.bitmap.width, glyph.bitmap.rows);
    if (ink.x == 0 || ink.y == 0) return {};
    GlyphBitmap bitmap{ink + 2 * margin, IVec2(glyph.left, glyph.top - ink.y) - margin};
    bitmap.coverage.resize(bitmap.size.x * bitmap.size.y);
    for (int y = 0; y < ink.y; ++y) {
        std::copy_n(glyph.bitmap.buffer + (ink.y - 1 - y) * glyph.bitmap.pitch, ink.x,
                    &bitmap.coverage[(y + margin) * bitmap.size.x + margin]);
    }
    return bitmap;
}

// A running sum over 2 * radius + 1 pixels, read from a copy because the bitmap is overwritten on
// the way. Starting at -radius fills the window before the first write. Pixels outside count as 0,
// so the edges fade out.
void BoxBlur(GlyphBitmap& bitmap, int radius, int axis) {
    const std::vector<std::uint8_t> source = bitmap.coverage;
    const IVec2 strides(1, bitmap.size.x);
    for (int line = 0; line < bitmap.size[1 - axis]; ++line) {
        const auto index = [&](int i) { return line * strides[1 - axis] + i * strides[axis]; };
        const auto at = [&](int i) { return i >= 0 && i < bitmap.size[axis] ? source[index(i)] : 0; };
        int sum = 0;
        for (int i = -radius; i < bitmap.size[axis]; ++i) {
            sum += at(i + radius) - at(i - radius - 1);
            if (i >= 0) bitmap.coverage[index(i)] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
}

}  // namespace

struct Font::Faces {
    ~Faces() {
        // The stroker belongs to the library and must go first; closing the library also frees the
        // faces.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Face Open(const char* name) const {
        const std::string file = Files::AssetDir() / "fonts" / name;
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) throw FatalError("cannot read the font " + file);
        return face;
    }

    // Index 0 is FreeType's answer for a character the face lacks.
    FT_Face For(char32_t character) const { return FT_Get_Char_Index(main, character) != 0 ? main : fallback; }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Face main = nullptr;
    FT_Face fallback = nullptr;
    std::unordered_map<char32_t, float> advances;
};

Font::Font() : m_faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&m_faces->library) != 0 || FT_Stroker_New(m_faces->library, &m_faces->stroker) != 0) {
        throw FatalError("cannot start the font library");
    }
    m_faces->main = m_faces->Open("Dosis-ExtraBold.otf");
    m_faces->fallback = m_faces->Open("wqy-microhei.ttc");
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = m_faces->advances.try_emplace(character, 0.0f);
    if (isNew && character >= U' ') {
        const FT_Face face = m_faces->For(character);
        // Unscaled loading gives font units: 550 in an em of 1000 is stored as 0.55. Control
        // characters and failed loads keep the 0 and are not tried again.
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) {
            entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
        }
    }
    return entry->second;
}

GlyphBitmap Font::Render(char32_t character, const GlyphStyle& style) {
    const FT_Face face = m_faces->For(character);
    // With both resolutions 0 FreeType assumes 72 dpi, where a point is a pixel.
    if (character <= U' ' || FT_Set_Char_Size(face, 0, ToFixed(style.size), 0, 0) != 0) return {};
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (character == U'0') RemoveDot(face->glyph->outline);
    if (face == m_faces->fallback) FT_Outline_Embolden(&face->glyph->outline, ToFixed(style.size * kFallbackBolding));

    FT_Glyph glyph = nullptr;
    // This copies the outline, so the dot and the bolding must be dealt with before it.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (style.outline > 0) {
        FT_Stroker_Set(m_faces->stroker, ToFixed(style.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Keeps only the outer border, which gives a grown solid shape and not a ring.
        FT_Glyph_StrokeBorder(&glyph, m_faces->stroker, false, true);
    }
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph), style.blur * kBlurPasses);
    }
    // A successful conversion has already replaced and freed the outline glyph, so this one call
    // releases whichever is left.
    FT_Done_Glyph(glyph);
    // Passes alternate between the axes, two for each. Every pass spreads ink by the radius, so
    // blur 3 needs the margin of 6 reserved above.
    for (int pass = 0; style.blur > 0 && pass < 2 * kBlurPasses; ++pass) BoxBlur(bitmap, style.blur, pass % 2);
    return bitmap;
}

}  // namespace yard
