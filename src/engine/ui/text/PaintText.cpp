/*
 * Draws marked-up text straight into a texture's pixels. The text is parsed, laid out at a size
 * that fits, and stamped layer by layer, back to front. All characters of one layer are done
 * before the next, so no outline covers a neighbour's face.
 */
#include "engine/ui/text/PaintText.h"

#include "engine/system/Service.h"
#include "engine/ui/text/TextLayout.h"

namespace yard {
namespace {

void Stamp(Texture& target, const GlyphBitmap& bitmap, IVec2 pen, Color color) {
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const float alpha = color.a * bitmap.coverage[y * bitmap.size.x + x] / 255;
            if (alpha <= 0) continue;
            const IVec2 point = pen + bitmap.offset + IVec2(x, y);
            const Color under = target.GetPixel(point);
            // Blends colours that are not premultiplied: alpha 0.5 over 0.5 gives 0.75, with the
            // new colour weighing two thirds. The skip above keeps the divisor over 0.
            const float total = alpha + under.a * (1 - alpha);
            target.SetPixel(point, WithAlpha(Lerp(under, color, alpha / total), total));
        }
    }
}

}  // namespace

void PaintText(Texture& target, std::string_view text, const Rect& box, float fontSize, Color color,
               const TextStyle& style) {
    const MarkedText marked = ParseText(text, true);
    const Rect inner{box.min + style.outlineWidth, box.max - style.outlineWidth};
    const TextLayout layout = LayOutTextToFit(marked.characters, {.fontSize = fontSize}, inner, 1);
    // The scale shrinks outline and shadow along with the letters.
    for (const TextLayer& layer : style.Layers(fontSize, layout.fontSize / fontSize)) {
        for (std::size_t i = 0; i < marked.characters.size(); ++i) {
            Stamp(target, Service<Font>().Render(marked.characters[i], layer.glyphs),
                  IVec2(glm::round(layout.pens[i])) + layer.offset,
                  layer.color.value_or(marked.colors[i].value_or(color)));
        }
    }
}

}  // namespace yard
