// A soft patch of shade on the ground under its object.
#pragma once

#include "engine/render/Drawable.h"

namespace yard {

class BlobShadow : public Drawable {
public:
    explicit BlobShadow(Vec2 widthAndLength = {1, 1}, std::optional<float> ground = std::nullopt)
        : size(widthAndLength), groundHeight(ground) {}

    void Draw(Painter& painter) override;
    int RenderQueue() const override;
    std::optional<Bounds> WorldBounds() const override;

    /// Along the object's x and z, before its scale.
    Vec2 size;
    /// The world height of the ground. Absent: the object's own.
    std::optional<float> groundHeight;
    /// The shadow has faded away when the object is this far above the ground.
    float fadeHeight = 8;
    Color color = Rgb(0x2a2046, 0.34f);

private:
    Mat4 _Matrix() const;
};

}  // namespace yard
