/*
 * Draws a sprite as one quad around its object, placed by the object's matrix or turned to the
 * camera, and reports the box it may fill.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace yard {

SpriteRenderer::SpriteRenderer(SpritePtr picture, std::optional<Vec2> units)
    : Renderer(Material::Shared("Transparent")), sprite(std::move(picture)), size(units) {}

void SpriteRenderer::Draw(Painter& painter) {
    // Must come first, because _HalfSize and Uv read through the sprite.
    if (!sprite || !SharedMaterial()) return;
    const Mat4 matrix =
        facesCamera ? Placement(Object().Position(), painter.GetCamera().Object().Rotation(), Object().WorldScale())
                    : Object().WorldMatrix();
    painter.Quad({-_HalfSize(), _HalfSize()}, sprite->Uv(), tint, sprite->texture.get(), SharedMaterial().get(),
                 matrix);
}

std::optional<Bounds> SpriteRenderer::WorldBounds() const {
    if (!sprite) return Bounds();
    // Turned to a camera, the quad can reach half its diagonal in any direction: half sides of 3
    // and 4 give 5 on each axis.
    const Vec3 reach = facesCamera ? Vec3(glm::length(_HalfSize())) : Vec3(glm::abs(_HalfSize()), 0);
    return Bounds{-reach, reach}.Transformed(Object().WorldMatrix());
}

}  // namespace yard
