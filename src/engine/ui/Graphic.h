// Base of what a canvas draws and the pointer can hit.
#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Widget.h"

namespace yard {

class Painter;

class Graphic : public Widget {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    /// Null is plain alpha blending.
    const MaterialPtr& GetMaterial() const { return m_material; }
    void SetMaterial(MaterialPtr material) { m_material = std::move(material); }
    /// Off at first. One that takes hits blocks the pointer whatever its alpha.
    bool TakesHits() const { return m_takesHits; }
    void SetTakesHits(bool takesHits) { m_takesHits = takesHits; }

    virtual void Paint(Painter& /*painter*/, Color /*tint*/) {}
    virtual bool IsHitAt(Vec2 localPoint) const { return GetRect().LocalRect().Contains(localPoint); }
    /// How much it hides of what lies behind that point.
    virtual float OpacityAt(Vec2 /*localPoint*/) const { return 0; }
    /// True when nothing shows through anywhere in its rectangle.
    virtual bool IsSolid() const { return false; }

private:
    Color m_color{kWhite};
    MaterialPtr m_material;
    bool m_takesHits = false;
};

/// Takes hits and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() { SetTakesHits(true); }
};

}  // namespace yard
