/*
 * Turns the points into knots, each a world position with its share of the line's length, and
 * draws them as a band or as dots. The length is summed first and divided by afterwards, so a line
 * with no points or no length stops before the division.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/StockSprites.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

/// A line to the horizon must not stall the frame.
constexpr int kMostDots = 1000;

}  // namespace

void LineRenderer::Draw(Painter& painter) {
    std::vector<Knot> knots;
    float length = 0;
    for (const Vec3 point : points) {
        const Vec3 position = isInWorldSpace ? point : Object().LocalToWorld(point);
        if (!knots.empty()) length += glm::distance(knots.back().position, position);
        knots.push_back({position, length});
    }
    if (!(length > 0) || !SharedMaterial()) return;
    for (Knot& knot : knots) knot.along /= length;
    dotSpacing > 0 ? _DrawDots(painter, knots, length) : _DrawBand(painter, knots);
}

void LineRenderer::_DrawDots(Painter& painter, std::span<const Knot> knots, float length) const {
    const SpritePtr sprite = dotSprite ? dotSprite : GetStockSprite(StockSprite::Dot);
    const Quat facing = painter.GetCamera().Object().Rotation();
    std::size_t next = 1;
    for (int dot = 0; dot < kMostDots; ++dot) {
        // Glm's mod rounds down, so a negative offset also lands within one spacing: spacing 1 and
        // offset -0.25 put dots at 0.75, 1.75 and so on.
        const float along = (glm::mod(dotOffset, dotSpacing) + float(dot) * dotSpacing) / length;
        while (next < knots.size() && knots[next].along <= along) ++next;
        if (next == knots.size()) return;
        // The loop above leaves to.along greater than along, so coinciding points are passed over
        // and the division below never meets a zero.
        const Knot &from = knots[next - 1], &to = knots[next];
        const Vec3 position = Lerp(from.position, to.position, (along - from.along) / (to.along - from.along));
        painter.Quad(kCenteredUnitRect, sprite->Uv(), _ColorAt(along), sprite->texture.get(), SharedMaterial().get(),
                     Placement(position, facing, Vec3(_WidthAt(along))));
    }
}

}  // namespace yard
