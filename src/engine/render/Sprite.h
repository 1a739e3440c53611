// A rectangle of a texture, with what an image needs to size and slice it.
#pragma once

#include "engine/render/Texture.h"

namespace yard {

class Sprite : public Asset {
public:
    /// The whole texture.
    explicit Sprite(TexturePtr whole) : texture(std::move(whole)), rect{{0, 0}, texture->Size()} {}
    Sprite(TexturePtr atlas, Rect pixels) : texture(std::move(atlas)), rect(pixels) {}

    /// In units: its natural size on a canvas, and under a `SpriteRenderer` with no size of its own.
    Vec2 Size() const { return rect.Size() / pixelsPerUnit; }
    Rect Uv() const { return {rect.min / Vec2(texture->Size()), rect.max / Vec2(texture->Size())}; }

    TexturePtr texture;
    /// In pixels from the texture's bottom left.
    Rect rect;
    /// The left, bottom, right and top margins, in pixels, that slicing does not stretch.
    Vec4 border{0};
    float pixelsPerUnit = 1;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace yard
