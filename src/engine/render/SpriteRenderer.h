// Draws a sprite in the world, centred on its object and lying in its x and y.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace yard {

class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(SpritePtr picture = nullptr, std::optional<Vec2> units = std::nullopt);

    void Draw(Painter& painter) override;
    std::optional<Bounds> WorldBounds() const override;

    SpritePtr sprite;
    /// Absent: the sprite's own.
    std::optional<Vec2> size;
    /// Turns to the camera, whatever its object's rotation.
    bool facesCamera = false;

private:
    Vec2 _HalfSize() const { return size.value_or(sprite->Size()) / 2.0f; }
};

}  // namespace yard
