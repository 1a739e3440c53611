/*
 * Adds up the sizes along the axis, takes the largest across it, then places the children one
 * after another.
 */
#include "engine/ui/layout/LineLayout.h"

namespace yard {

void LineLayout::_Arrange(const std::vector<UIRect*>& children) {
    const int along = static_cast<int>(axis);
    const int across = 1 - along;
    Vec2 total(0);
    for (const UIRect* child : children) {
        total[along] += child->Size()[along] + (child == children.front() ? 0 : spacing);
        total[across] = std::max(total[across], child->Size()[across]);
    }
    const Rect room = _MakeRoom(total);
    float passed = 0;
    for (UIRect* child : children) {
        const Vec2 size = child->Size();
        Vec2 corner = room.min + (total - size) * alignment;
        // Vertical lines run downwards: from a top of 100 with spacing 10, heights 30 and 20 get
        // corners at 70 and 40.
        corner[along] = axis == Axis::Horizontal ? room.min.x + passed : room.max.y - passed - size.y;
        _Place(*child, corner);
        passed += size[along] + spacing;
    }
}

}  // namespace yard
