#include "engine/render/effects/BlobShadow.h"

#include "engine/render/Painter.h"
#include "engine/render/StockSprites.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

/// Before everything else that blends, so that all shadows are one call and lie under the effects.
constexpr int kShadowQueue = 2600;
/// Keeps the patch from flickering against the ground.
constexpr float kLift = 0.02f;

}  // namespace

void BlobShadow::Draw(Painter& painter) {
    const float height = groundHeight ? Object().Position().y - *groundHeight : 0;
    const SpritePtr sprite = GetStockSprite(StockSprite::Shadow);
    const Color faded = WithAlpha(color, color.a * (1 - Clamp01(height / fadeHeight)));
    painter.Quad(kCenteredUnitRect, sprite->Uv(), faded, sprite->texture.get(), nullptr, _Matrix());
}

int BlobShadow::RenderQueue() const {
    return kShadowQueue;
}

std::optional<Bounds> BlobShadow::WorldBounds() const {
    return Bounds{{kCenteredUnitRect.min, 0}, {kCenteredUnitRect.max, 0}}.Transformed(_Matrix());
}

Mat4 BlobShadow::_Matrix() const {
    Vec3 position = Object().Position();
    position.y = groundHeight.value_or(position.y) + kLift;
    const Vec3 forward = Object().Forward();
    const Vec3 scale = Object().WorldScale();
    const Quat flat = FromEuler({90, glm::degrees(std::atan2(forward.x, forward.z)), 0});
    return Placement(position, flat, {size.x * scale.x, size.y * scale.z, 1});
}

}  // namespace yard
