/*
 * Turns a string into textured quads in three stages: parsed characters, a layout, and a mesh for
 * one pixel density. Setters that alter the look end in `_Changed`, which drops the layout and
 * marks the mesh stale; both are made again when next needed. `Paint` measures how large the label
 * appears, rebuilds the mesh if the density no longer suits, and applies the label's colour and
 * tint while drawing, so fades and recolouring need no rebuild.
 */
#include "engine/ui/Text.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/GlyphCache.h"
#include "engine/ui/text/Utf8.h"

namespace yard {
namespace {

constexpr float kLargestGlyphPixels = 256;
/// A label may be magnified by this much before it is rasterised anew, which spares one that only pulses.
constexpr float kMostMagnification = 1.25f;
constexpr float kSmallestStep = -2;

/// The canvas's own density, or the power of two times it that suits a scaled label.
float RasterScale(float pixelsPerUnit, float canvasPixelsPerUnit) {
    // Whole steps let a label change size gradually with few rebuilds. At 1.2 times the canvas's
    // density the step is 0, at twice it is 1, and at half it is -1. The lowest step gives a
    // quarter.
    const float step = std::ceil(std::log2(pixelsPerUnit / canvasPixelsPerUnit / kMostMagnification));
    return canvasPixelsPerUnit * std::exp2(std::max(step, kSmallestStep));
}

}  // namespace

Text::Text(std::string_view text, float fontSize) : m_format{.fontSize = fontSize} {
    // `m_fitsContent` is still false here, so `_Changed` does not touch the rectangle before the
    // component has an object.
    SetText(text);
}

Text& Text::SetText(std::string_view text) {
    if (text == m_text) return *this;
    m_text = text;
    // Parses the new text under the present markup setting and invalidates the layout.
    return SetMarkup(m_hasMarkup);
}

std::string Text::PlainText() const {
    return EncodeUtf8(m_marked.characters);
}

Text& Text::SetFontSize(float size) {
    m_format.fontSize = size;
    return _Changed();
}

Text& Text::SetAlignment(Vec2 alignment) {
    m_format.alignment = alignment;
    return _Changed();
}

Text& Text::SetWrap(bool wraps) {
    m_format.wraps = wraps;
    return _Changed();
}

Text& Text::SetLineSpacing(float factor) {
    m_format.lineSpacing = factor;
    return _Changed();
}

Text& Text::SetMarkup(bool hasMarkup) {
    m_hasMarkup = hasMarkup;
    m_marked = ParseText(m_text, hasMarkup);
    return _Changed();
}

Text& Text::SetShrinkToFit(std::optional<float> minFontSize) {
    m_minFontSize = minFontSize;
    return _Changed();
}

Text& Text::SetFitsContent(bool fitsWidth, bool fitsHeight) {
    m_fitsContent = {fitsWidth, fitsHeight};
    return _Changed();
}

Text& Text::SetMaxWidth(float width) {
    m_maxWidth = width;
    return _Changed();
}

Text& Text::SetOutline(Color color, float width) {
    m_style.outlineColor = color;
    m_style.outlineWidth = width;
    return _Changed();
}

Text& Text::SetShadow(Color color, Vec2 offset, float softness) {
    m_style.shadowColor = color;
    m_style.shadowOffset = offset;
    m_style.shadowSoftness = softness;
    return _Changed();
}

Vec2 Text::PreferredSize() const {
    TextFormat format = m_format;
    // When the width follows the content, wrapping at the present width would make the result
    // depend on itself.
    format.wraps &= !m_fitsContent.x;
    return LayOutText(m_marked.characters, format, GetRect().LocalRect()).size;
}

const TextLayout& Text::GetLayout() {
    if (!m_layout) {
        // Without a minimum, the smallest size equals the full size and nothing shrinks.
        const float smallest = m_minFontSize.value_or(m_format.fontSize);
        m_layout = LayOutTextToFit(m_marked.characters, m_format, GetRect().LocalRect(), smallest);
    }
    return *m_layout;
}

Text& Text::_Changed() {
    m_layout.reset();
    MarkMeshDirty();
    if (glm::any(m_fitsContent)) {
        // Takes the preferred size along the axes that follow the content and the present size
        // along the others.
        Vec2 size = glm::mix(GetRect().Size(), glm::ceil(PreferredSize()), m_fitsContent);
        size.x = std::min(size.x, m_maxWidth.value_or(size.x));
        // A resize comes back here through `OnResized`; the half unit of tolerance lets that
        // settle.
        if (glm::distance(size, GetRect().Size()) > 0.5f) GetRect().SetSize(size);
    }
    return *this;
}

void Text::Paint(Painter& painter, Color tint) {
    const Camera& camera = painter.GetCamera();
    const float pixelsPerPoint = camera.targetTexture ? 1 : Screen::PixelsPerPoint();
    const Vec2 origin = camera.WorldToScreen(Object().Position()) * pixelsPerPoint;
    // One font size upward, projected, shows how many pixels a unit covers with the object's and
    // the camera's scaling included.
    const Vec2 above = camera.WorldToScreen(Object().LocalToWorld(kUp * FontSize())) * pixelsPerPoint;
    const float pixelsPerUnit = glm::distance(origin, above) / FontSize();
    // Negated so that NaN, as from a font size of 0, returns as well.
    if (m_text.empty() || !(pixelsPerUnit > 0)) return;

    const float canvasScale = camera.PixelSize().x * pixelsPerPoint / Canvas::kWidth;
    // At a font size of 32 the cap is 8 pixels per unit; beyond it the label is magnified.
    const float scale = std::min(RasterScale(pixelsPerUnit, canvasScale), kLargestGlyphPixels / FontSize());
    // A stale mesh has scale 0, which differs from the positive scale here.
    if (scale != m_meshScale) _BuildMesh(scale);

    // At its own scale a label is set on whole pixels, which keeps it sharp.
    const Vec2 snap = std::abs(pixelsPerUnit / scale - 1) < 0.001f ? (glm::round(origin) - origin) / scale : Vec2(0);
    const Mat4 matrix = glm::translate(Object().WorldMatrix(), Vec3(snap, 0));
    for (const Quad& quad : m_quads) {
        std::array<Vertex, 4> corners = quad.corners;
        // Letters coloured by markup, and layers with a colour of their own, take just the label's
        // alpha.
        const Color color = tint * (quad.takesOwnColor ? GetColor() : WithAlpha(kWhite, GetColor().a));
        for (Vertex& corner : corners) corner.color *= color;
        painter.Quads(corners, quad.page.get(), GetMaterial().get(), matrix);
    }
}

void Text::_BuildMesh(float scale) {
    m_meshScale = scale;
    m_quads.clear();
    // The outline and the shadow shrink with the letters.
    const float shrink = GetLayout().fontSize / FontSize();
    for (const TextLayer& layer : m_style.Layers(FontSize(), scale * shrink)) _AddLayer(layer, scale);
}

void Text::_AddLayer(const TextLayer& layer, float scale) {
    std::vector<Vertex> vertices;
    std::vector<TexturePtr> pages;
    for (std::size_t i = 0; i < m_marked.characters.size(); ++i) {
        const Glyph& glyph = Service<GlyphCache>().Get(m_marked.characters[i], layer.glyphs);
        // Pens are rounded in mesh pixels and the rectangle is divided back into units, so glyph
        // pixels meet screen pixels when the label is drawn at this scale.
        const Vec2 pen = glm::round(GetLayout().pens[i] * scale) + Vec2(layer.offset);
        const Rect rect{(pen + glyph.rect.min) / scale, (pen + glyph.rect.max) / scale};
        // White leaves room for the label's own colour, which `Paint` multiplies in.
        const Color color = layer.color.value_or(m_marked.colors[i].value_or(kWhite));
        std::ranges::copy(QuadCorners(rect, glyph.uv, color), std::back_inserter(vertices));
        pages.push_back(glyph.page);
    }
    for (const auto& component : Object().Components()) {
        auto* modifier = dynamic_cast<TextMeshModifier*>(component.get());
        if (modifier && modifier->IsRunning()) modifier->ModifyMesh(vertices);
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Characters without a page are dropped only now: modifiers count on four vertices for
        // each character, and so does the index `4 * i`.
        if (!pages[i]) continue;
        Quad& quad = m_quads.emplace_back(Quad{{}, pages[i], !layer.color && !m_marked.colors[i]});
        std::copy_n(&vertices[4 * i], 4, quad.corners.begin());
    }
}

void TextMeshModifier::_MarkDirty() const {
    if (Text* text = Object().Get<Text>()) text->MarkMeshDirty();
}

}  // namespace yard
