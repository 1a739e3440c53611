// Shows a sprite, a texture or plain colour in its rectangle. A sprite with borders is sliced.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace yard {

/// Where a partly filled image starts. The radial ones start at the top.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

class Image : public Graphic {
public:
    explicit Image(SpritePtr sprite = nullptr) : m_sprite(std::move(sprite)) {}

    const SpritePtr& GetSprite() const { return m_sprite; }
    /// Null is plain colour.
    Image& SetSprite(SpritePtr sprite);
    /// The whole of a texture or render texture.
    Image& SetTexture(TexturePtr texture);
    /// Gives the rectangle the sprite's own size.
    Image& SetNativeSize();
    /// Fits the picture into the middle of the rectangle, unsliced.
    Image& SetKeepsAspect(bool keepsAspect);
    /// Scales the borders. They also shrink by themselves where the rectangle is too small for them.
    Image& SetSliceScale(float scale);
    /// Draws this far outside the rectangle: for the shadow that is part of a sprite.
    Image& SetOverhang(Insets overhang);
    /// Multiplied with the colour.
    Image& SetGradient(Color top, Color bottom);
    Image& SetFill(Fill fill, float amount = 1);
    float FillAmount() const { return m_fillAmount; }
    Image& SetFillAmount(float amount) { return SetFill(m_fill, amount); }
    /// Takes hits only where the sprite's alpha is at least this.
    Image& SetAlphaHitThreshold(float threshold);

    void Paint(Painter& painter, Color tint) override;
    bool IsHitAt(Vec2 localPoint) const override;
    float OpacityAt(Vec2 localPoint) const override;
    bool IsSolid() const override;

private:
    struct Patch {
        Rect rect;
        Rect uv;
    };

    Rect _DrawnRect() const;
    std::vector<Patch> _Patches() const;
    float _SpriteAlphaAt(Vec2 localPoint) const;

    SpritePtr m_sprite;
    Insets m_overhang;
    Color m_topColor{kWhite};
    Color m_bottomColor{kWhite};
    Fill m_fill = Fill::FromLeft;
    float m_fillAmount = 1;
    float m_sliceScale = 1;
    float m_alphaHitThreshold = 0;
    bool m_keepsAspect = false;
};

}  // namespace yard
