// The rectangle of an interface object, hung on its parent's rectangle by anchors.
#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Math.h"

namespace yard {

/// Points of a rectangle as fractions of it, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

enum class Axis { Horizontal, Vertical };

/// Distances inward from the four edges.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float bottom, float right, float top) : min(left, bottom), max(right, top) {}

    Rect Shrink(const Rect& rect) const { return {rect.min + min, rect.max - max}; }

    Vec2 min;
    Vec2 max;
};

/// The pivot lies at the object's local position, so the object may be moved through either.
class UIRect final : public Component {
public:
    UIRect();

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    /// These three keep the anchored position and the size delta.
    UIRect& SetAnchors(Vec2 min, Vec2 max);
    UIRect& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    UIRect& SetPivot(Vec2 pivot);

    /// The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const;
    UIRect& SetAnchoredPosition(Vec2 position);

    /// How much larger than the space between its anchors the rectangle is.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    UIRect& SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return _AnchorRect().Size() + m_sizeDelta; }
    UIRect& SetSize(Vec2 size) { return SetSizeDelta(size - _AnchorRect().Size()); }

    /// The lower left and the upper right corner, each measured from its anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    UIRect& SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent, less `insets`.
    UIRect& Stretch(Insets insets = {});

    /// In the object's own space.
    Rect LocalRect() const { return {-m_pivot * Size(), (1.0f - m_pivot) * Size()}; }

    // Through the camera of the canvas above; with no canvas, world units count as screen points.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    Vec2 ScreenCenter() const { return LocalToScreen(LocalRect().Center()); }
    /// The upright rectangle around it.
    Rect ScreenBounds() const;

protected:
    void OnParentChanged(Keep keep) override;

private:
    Rect _AnchorRect() const;
    Vec2 _AnchorPoint() const;
    Rect _ReadParentRect() const;
    template <class Change>
    UIRect& _Reshape(Change change);
    void _CarryChildren();

    Rect m_parentRect;
    Vec2 m_anchorMin{Anchor::kCenter};
    Vec2 m_anchorMax{Anchor::kCenter};
    Vec2 m_pivot{Anchor::kCenter};
    Vec2 m_sizeDelta{100};
};

}  // namespace yard
