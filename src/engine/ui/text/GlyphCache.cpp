/*
 * Packs rendered glyphs in rows, called shelves, on a square texture page. `Get` looks up
 * character and style together, and on a miss renders the glyph and has `_Store` copy it into a
 * place from `_Reserve`. A new page empties the map, while glyphs handed out earlier keep the old
 * page alive through their pointer.
 */
#include "engine/ui/text/GlyphCache.h"

#include <utility>

#include "engine/system/Service.h"

namespace yard {
namespace {

constexpr int kPageSide = 1024;
/// Clear pixels drawn around each glyph, so that its edges stay smooth when it is scaled or turned.
constexpr int kMargin = 1;

}  // namespace

const Glyph& GlyphCache::Get(char32_t character, const GlyphStyle& style) {
    const std::pair key(character, style);
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;
    // Stored before the map is touched, since `_Store` may clear the map.
    Glyph glyph = _Store(Service<Font>().Render(character, style));
    return m_glyphs[key] = std::move(glyph);
}

Glyph GlyphCache::_Store(const GlyphBitmap& bitmap) {
    const IVec2 size = bitmap.size + 2 * kMargin;
    // Blank or oversized glyphs take no room, but their empty result is cached too.
    if (bitmap.coverage.empty() || std::max(size.x, size.y) > kPageSide) return {};
    const IVec2 corner = _Reserve(size);
    Pixel* const first = &m_page->EditRows(corner.y + kMargin, bitmap.size.y)[corner.x + kMargin];
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) first[y * kPageSide + x].a = bitmap.coverage[y * bitmap.size.x + x];
    }
    const IVec2 offset = bitmap.offset - kMargin;
    const Vec2 page(kPageSide);
    return {m_page, {offset, offset + size}, {Vec2(corner) / page, Vec2(corner + size) / page}};
}

IVec2 GlyphCache::_Reserve(IVec2 size) {
    // With the pen at (1000, 0), a shelf top of 40 and a size of 30 by 50, 1030 passes the edge,
    // so the glyph goes to (0, 40) and the shelf top rises to 90.
    if (m_next.x + size.x > kPageSide) m_next = {0, m_shelfTop};
    if (!m_page || m_next.y + size.y > kPageSide) {
        m_page = std::make_shared<Texture>(IVec2(kPageSide), WithAlpha(kWhite, 0));
        m_glyphs.clear();
        m_next = {0, 0};
        m_shelfTop = 0;
    }
    m_shelfTop = std::max(m_shelfTop, m_next.y + size.y);
    return std::exchange(m_next, m_next + IVec2(size.x, 0));
}

}  // namespace yard
