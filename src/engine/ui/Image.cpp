/*
 * Draws a sprite or plain colour as one quad or nine slices, cut down to a fill amount, and
 * answers hit and opacity questions about the same picture. `_DrawnRect` sets the outline,
 * `_Patches` splits it into rectangles with their part of the texture, and both `Paint` and
 * `_SpriteAlphaAt` work from those patches, so a hit is tested against the picture as laid out.
 * The fill is cut in `Paint` alone: the patches know nothing of it except that an amount of 0
 * leaves none.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace yard {
namespace {

using Polygon = std::vector<Vertex>;

/// The part of a convex polygon on the side of `point` that `inward` points to.
Polygon Cut(const Polygon& polygon, Vec2 point, Vec2 inward) {
    // Walks the edges, keeping corners at depth 0 or more and adding a point where an edge crosses
    // the line. An empty polygon stays empty, so cuts can be chained.
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float depthA = glm::dot(Vec2(a.position) - point, inward);
        const float depthB = glm::dot(Vec2(b.position) - point, inward);
        if (depthA >= 0) kept.push_back(a);
        if ((depthA >= 0) == (depthB >= 0)) continue;
        // The depths lie on different sides here, so the divisor is not zero. Depths 3 and -1 give
        // t = 0.75, three quarters of the way to `b`.
        const float t = depthA / (depthA - depthB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    return kept;
}

// A sector of more than half a turn is not convex, so each half of the dial is cut by itself.
std::vector<Polygon> CutSector(const Polygon& quad, Vec2 center, float amount, float mirror) {
    // The way the hand moves after that many turns from the top: clockwise, (1, 0) at 0 and (0,
    // -1) at a quarter.
    const auto onward = [&](float turns) {
        return Vec2(mirror * std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi));
    };
    std::vector<Polygon> parts;
    for (const float start : {0.0f, 0.5f}) {
        if (amount <= start) break;
        // The inner cut keeps what lies past the starting hand, the outer one what lies before the
        // end. Clockwise at 0.75, the first part is the right half and the second the lower left
        // quarter.
        parts.push_back(Cut(Cut(quad, center, onward(start)), center, -onward(std::min(amount, start + 0.5f))));
    }
    return parts;
}

// The line is placed by `whole`, not by the quad, so that all slices of one image share it; a
// slice beyond it comes back empty. At 0.25 of a width of 200, `FromLeft` keeps the first 50
// units.
std::vector<Polygon> FilledParts(const Polygon& quad, const Rect& whole, Fill fill, float amount) {
    const Vec2 reach = whole.Size() * amount;
    switch (fill) {
        case Fill::FromLeft: return {Cut(quad, whole.min + reach, {-1, 0})};
        case Fill::FromRight: return {Cut(quad, whole.max - reach, {1, 0})};
        case Fill::FromBottom: return {Cut(quad, whole.min + reach, {0, -1})};
        case Fill::FromTop: return {Cut(quad, whole.max - reach, {0, 1})};
        default: return CutSector(quad, whole.Center(), amount, fill == Fill::Clockwise ? 1 : -1);
    }
}

}  // namespace

Image& Image::SetSprite(SpritePtr sprite) {
    m_sprite = std::move(sprite);
    return *this;
}

Image& Image::SetTexture(TexturePtr texture) {
    // A null texture takes the sprite away, which leaves plain colour.
    return SetSprite(texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr);
}

Image& Image::SetNativeSize() {
    if (m_sprite) GetRect().SetSize(m_sprite->Size());
    return *this;
}

Image& Image::SetKeepsAspect(bool keepsAspect) {
    m_keepsAspect = keepsAspect;
    return *this;
}

Image& Image::SetSliceScale(float scale) {
    m_sliceScale = scale;
    return *this;
}

Image& Image::SetOverhang(Insets overhang) {
    m_overhang = overhang;
    return *this;
}

Image& Image::SetGradient(Color top, Color bottom) {
    m_topColor = top;
    m_bottomColor = bottom;
    return *this;
}

Image& Image::SetFill(Fill fill, float amount) {
    m_fill = fill;
    // Written so that NaN becomes 0 too. Full is exactly 1, which `Paint` compares with.
    m_fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
    return *this;
}

Image& Image::SetAlphaHitThreshold(float threshold) {
    m_alphaHitThreshold = threshold;
    return *this;
}

void Image::Paint(Painter& painter, Color tint) {
    const Rect whole = _DrawnRect();
    const auto paint = [&](std::span<const Vertex> corners, std::span<const Index> indices) {
        painter.Triangles(corners, indices, m_sprite ? m_sprite->texture.get() : nullptr, GetMaterial().get(),
                          Object().WorldMatrix());
    };
    for (const Patch& patch : _Patches()) {
        std::array<Vertex, 4> quad = QuadCorners(patch.rect, patch.uv, GetColor() * tint);
        for (Vertex& corner : quad) {
            // Measured over the whole picture, so the gradient runs on across slices: a corner
            // three quarters up gets 0.75 of the top colour and 0.25 of the bottom one.
            corner.color *= Lerp(m_bottomColor, m_topColor, (corner.position.y - whole.min.y) / whole.Size().y);
        }
        if (m_fillAmount == 1) {
            paint(quad, kQuadIndices);
            continue;
        }
        for (const Polygon& part : FilledParts({quad.begin(), quad.end()}, whole, m_fill, m_fillAmount)) {
            std::vector<Index> fan;
            // A fan from corner 0 suits a convex part: five corners give 0-1-2, 0-2-3 and 0-3-4.
            // Fewer than three give no triangle.
            for (Index i = 2; i < part.size(); ++i) fan.insert(fan.end(), {0, i - 1, i});
            paint(part, fan);
        }
    }
}

bool Image::IsHitAt(Vec2 localPoint) const {
    // The overhang takes no hits, as the plain rectangle is tested first.
    return Graphic::IsHitAt(localPoint) &&
           (m_alphaHitThreshold <= 0 || _SpriteAlphaAt(localPoint) >= m_alphaHitThreshold);
}

float Image::OpacityAt(Vec2 localPoint) const {
    // What a material lets through is not known here, so it counts as hiding nothing, and so does
    // a partial fill.
    if (GetMaterial() || m_fillAmount < 1) return 0;
    return _SpriteAlphaAt(localPoint) * GetColor().a * std::min(m_topColor.a, m_bottomColor.a);
}

bool Image::IsSolid() const {
    // Without a sprite the alpha is the same all over, so the centre speaks for the rest. An image
    // with a sprite is not called solid, however opaque.
    return !m_sprite && OpacityAt(GetRect().LocalRect().Center()) >= 1;
}

Rect Image::_DrawnRect() const {
    const Rect own = GetRect().LocalRect();
    const Rect rect{own.min - m_overhang.min, own.max + m_overhang.max};
    if (!m_keepsAspect || !m_sprite) return rect;
    // A 100 by 50 sprite in a 200 by 200 rectangle fits 2 and 4 times; the smaller wins and it is
    // drawn 200 by 100.
    const Vec2 fit = rect.Size() / m_sprite->Size();
    const Vec2 half = m_sprite->Size() * std::min(fit.x, fit.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

std::vector<Image::Patch> Image::_Patches() const {
    const Rect rect = _DrawnRect();
    if (rect.IsEmpty() || m_fillAmount == 0) return {};
    const Rect uv = m_sprite ? m_sprite->Uv() : kUnitRect;
    if (!m_sprite || m_keepsAspect || m_sprite->border == Vec4(0)) return {{rect, uv}};

    const Vec2 low(m_sprite->border.x, m_sprite->border.y);
    const Vec2 high(m_sprite->border.z, m_sprite->border.w);
    // The floor of 1 avoids dividing by zero along an axis without borders.
    const Vec2 fit = rect.Size() / glm::max(low + high, Vec2(1));
    // One scale for both axes keeps the corners in proportion. Borders of 20 and 20 pixels in a
    // width of 30 get at most 0.75, so they meet in the middle instead of overlapping.
    const float unitsPerPixel = std::min({m_sliceScale / m_sprite->pixelsPerUnit, fit.x, fit.y});
    const Vec2 pixels = m_sprite->texture->Size();
    const Vec2 lines[] = {rect.min, rect.min + low * unitsPerPixel, rect.max - high * unitsPerPixel, rect.max};
    const Vec2 uvLines[] = {uv.min, uv.min + low / pixels, uv.max - high / pixels, uv.max};
    std::vector<Patch> patches;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            // A side without a border, or a middle squeezed to nothing, makes no patch.
            if (!cell(lines).IsEmpty()) patches.push_back({cell(lines), cell(uvLines)});
        }
    }
    return patches;
}

float Image::_SpriteAlphaAt(Vec2 localPoint) const {
    for (const auto& [rect, uv] : _Patches()) {
        if (!rect.Contains(localPoint)) continue;
        return m_sprite ? m_sprite->texture->GetBilinear(uv.min + (localPoint - rect.min) / rect.Size() * uv.Size()).a
                        : 1;
    }
    return 0;
}

}  // namespace yard
