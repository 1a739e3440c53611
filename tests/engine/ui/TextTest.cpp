/*
 * Checks the way from marked-up text to painted pixels: parsing into characters with colors,
 * breaking into lines, caching glyphs on pages and drawing with an outline. Layout positions are
 * compared with one another or with a measured width, so the tests do not depend on the exact
 * sizes of the font.
 */
#include <gtest/gtest.h>

#include "engine/system/Service.h"
#include "engine/ui/text/GlyphCache.h"
#include "engine/ui/text/PaintText.h"
#include "engine/ui/text/TextLayout.h"
#include "support/TestApp.h"

namespace yard {
namespace {

TEST(TextTest, MarkupNestsAndAnythingElseStaysAsText) {
    // The inner tag ends at c, so d falls back to the red of the outer one. The incomplete "#12"
    // is no color and its tag stays as text, and the invalid byte becomes the replacement
    // character.
    const MarkedText marked = ParseText("a<color=#FF0000>b<color=blue>c</color>d</color><color=#12><\xff", true);
    EXPECT_EQ(marked.characters, U"abcd<color=#12><\uFFFD");
    EXPECT_FALSE(marked.colors[0]);
    EXPECT_EQ(marked.colors[2], Rgb(0x0000ff));
    EXPECT_EQ(marked.colors[3], Rgb(0xff0000));
    EXPECT_FALSE(marked.colors[4]);
}

TEST(TextTest, LinesBreakAtSpacesLineFeedsAndIdeographs) {
    TestApp app;
    // Exactly as wide as "one two", so the third word has to go to the second line, starting at
    // index 8.
    const Rect box{{0, 0}, {LineWidth(U"one two", 30), 200}};
    const std::pair<std::u32string_view, std::size_t> secondLineStarts[] = {
        {U"one two three", 8}, {U"a\nb", 2}, {U"合成大球", 3}, {U"合成球。", 2}};
    for (const auto& [text, start] : secondLineStarts) {
        const TextLayout layout = LayOutText(text, {30, 1, {0, 1}, true}, box);
        ASSERT_EQ(layout.pens.size(), text.size());
        EXPECT_EQ(layout.pens[start - 1].y, layout.pens[0].y);
        // The y axis points up, so a later line has the smaller y.
        EXPECT_LT(layout.pens[start].y, layout.pens[0].y);
        EXPECT_EQ(layout.pens[start].x, 0);
    }
    const TextLayout shrunk = LayOutTextToFit(U"unbreakable", {30, 1, {0, 1}, true}, box, 8);
    EXPECT_LE(shrunk.size.x, box.max.x);
    EXPECT_EQ(shrunk.pens.back().y, shrunk.pens.front().y);
}

TEST(TextTest, AFullGlyphPageStaysGoodForThoseWhoHoldIt) {
    TestApp app;
    GlyphCache& cache = Service<GlyphCache>();
    const Glyph first = cache.Get(U'I', {200});
    // Sixty glyphs of this size overfill a page, so the second request below is served from
    // another one.
    for (char32_t character = U'一'; character < U'一' + 60; ++character) ASSERT_TRUE(cache.Get(character, {200}).page);
    const Glyph again = cache.Get(U'I', {200});
    EXPECT_NE(again.page, first.page);
    // The first page still has its pixels, because the glyph held here keeps it alive.
    for (const Glyph& glyph : {first, again}) EXPECT_EQ(glyph.page->GetBilinear(glyph.uv.Center()).a, 1);
}

TEST(TextTest, PaintedTextIsOutlinedAndStaysInItsBox) {
    TestApp app;
    Texture texture({128, 128});
    PaintText(texture, "131072", {{16, 16}, {112, 112}}, 100, kWhite, {Rgb(0xff0000), 6});
    EXPECT_GT(std::ranges::count(texture.Pixels(), ToPixel(kWhite)), 200);
    EXPECT_GT(std::ranges::count(texture.Pixels(), ToPixel(Rgb(0xff0000))), 50);
    // These columns lie just outside the box, which spans 16 to 112, so neither fill nor outline
    // may reach them.
    for (int y = 0; y < 128; ++y) EXPECT_EQ(texture.GetPixel({14, y}).a + texture.GetPixel({113, y}).a, 0);
}

}  // namespace
}  // namespace yard
