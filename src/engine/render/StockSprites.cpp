/*
 * Paints a row of white shapes into one texture, a square cell for each, with Coverage as their
 * alpha. The StockSprites constructor fills the cells and cuts a sprite from each, and
 * GetStockSprite picks one by its enum value.
 */
#include "engine/render/StockSprites.h"

#include <array>

#include "engine/system/Service.h"

namespace yard {
namespace {

// Relies on Count standing last in the enum. A shape added before it widens the texture, and is a
// plain disc until Coverage has a case for it.
constexpr int kCount = static_cast<int>(StockSprite::Count);
constexpr int kSide = 128;
/// The soft edge of the crisp shapes, as a share of their radius.
constexpr float kEdge = 0.05f;
/// Shrinks each shape a little, so that the smaller mipmaps do not reach its neighbour.
constexpr float kMargin = 1.06f;

/// `point` runs from -1 to 1.
float Coverage(StockSprite which, Vec2 point) {
    const float radius = glm::length(point);
    // Is 1 near the centre and falls to 0 at distance 1. With an edge of 0.05 it is full up to
    // 0.95 and half at 0.975.
    const auto inside = [](float distance, float edge = kEdge) {
        return 1 - glm::smoothstep(1 - edge, 1.0f, distance);
    };
    const Vec2 folded = glm::abs(point);
    switch (which) {
        case StockSprite::Glow: return inside(radius, 1) * inside(radius, 1);
        // Takes a smaller disc out of the full one; the division makes the hole end at radius
        // 0.84.
        case StockSprite::Ring: return inside(radius) - inside(radius / 0.84f);
        // A power below 1 bends the sides inward to a four-pointed star: its tips reach 1 on the
        // axes, but the diagonal ends near x = y = 0.31.
        case StockSprite::Sparkle: return inside(std::pow(folded.x, 0.6f) + std::pow(folded.y, 0.6f));
        // Measures the distance from a box of half sides 0.7 and 0.3. Adding 0.7 ends the shape
        // 0.3 outside it, with round corners.
        case StockSprite::Confetti: return inside(glm::length(glm::max(folded - Vec2(0.7f, 0.3f), 0.0f)) + 0.7f);
        case StockSprite::Shadow: return inside(radius, 0.65f);
        default: return inside(radius);
    }
}

struct StockSprites {
    StockSprites() {
        const auto texture = std::make_shared<Texture>(IVec2(kSide * kCount, kSide));
        texture->hasMipmaps = true;
        for (int i = 0; i < kCount; ++i) {
            const IVec2 corner(i * kSide, 0);
            for (IVec2 at(0); at.y < kSide; ++at.y) {
                for (at.x = 0; at.x < kSide; ++at.x) {
                    // Samples at pixel centres: columns 0 and 127 give about -0.992 and 0.992,
                    // which the margin then takes past 1, where nothing is covered.
                    const Vec2 point = (Vec2(at) + 0.5f) / (kSide / 2.0f) - 1.0f;
                    texture->SetPixel(corner + at, WithAlpha(kWhite, Coverage(StockSprite(i), point * kMargin)));
                }
            }
            sprites[i] = std::make_shared<Sprite>(texture, Rect{corner, corner + kSide});
            sprites[i]->pixelsPerUnit = kSide;
        }
    }

    std::array<SpritePtr, kCount> sprites;
};

}  // namespace

SpritePtr GetStockSprite(StockSprite which) {
    return Service<StockSprites>().sprites.at(static_cast<std::size_t>(which));
}

}  // namespace yard
