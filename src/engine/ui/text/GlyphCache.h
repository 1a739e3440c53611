// Keeps rasterised characters on a texture page, and starts a new page when that is full.
#pragma once

#include <map>

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace yard {

struct Glyph {
    /// Null for a character without ink. A full page lives as long as a label holds it.
    TexturePtr page;
    /// In pixels from the pen.
    Rect rect;
    Rect uv;
};

/// Reached through `Service<GlyphCache>()`.
class GlyphCache {
public:
    /// The answer is good until the next call.
    const Glyph& Get(char32_t character, const GlyphStyle& style);

private:
    Glyph _Store(const GlyphBitmap& bitmap);
    IVec2 _Reserve(IVec2 size);

    std::map<std::pair<char32_t, GlyphStyle>, Glyph> m_glyphs;
    TexturePtr m_page;
    IVec2 m_next{0};
    int m_shelfTop = 0;
};

}  // namespace yard
