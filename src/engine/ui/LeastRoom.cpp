/*
 * Refits its object whenever it is enabled, resized or given another parent, deriving both scale
 * and size from the parent's present size.
 */
#include "engine/ui/LeastRoom.h"

#include <algorithm>

namespace yard {

void LeastRoom::OnParentChanged(Keep keep) {
    Widget::OnParentChanged(keep);
    _Fit();
}

void LeastRoom::_Fit() {
    const UIRect* parent = Object().Parent() ? Object().Parent()->Get<UIRect>() : nullptr;
    if (!parent || height <= 0) return;
    const Vec2 room = parent->Size();
    const float scale = std::min(1.0f, room.y / height);
    if (Object().LocalScale() != Vec3(scale)) Object().SetLocalScale(scale);
    UIRect& rect = GetRect();
    // With `height` 1000 in a room of 1600 by 800, the scale is 0.8 and the object needs 2000 by
    // 1000 of its own units, so the delta is (400, 200), or (0, 200) without `fillsWidth`.
    const Vec2 delta = (room / scale - room) * Vec2(fillsWidth ? 1 : 0, 1);
    if (rect.AnchorMin() == Vec2(0) && rect.AnchorMax() == Vec2(1) && rect.SizeDelta() != delta) {
        rect.SetSizeDelta(delta);
    }
}

}  // namespace yard
