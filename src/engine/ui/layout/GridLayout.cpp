/*
 * Measures the grid, has _MakeRoom fit the object to it, then fills that room from the top row
 * down.
 */
#include "engine/ui/layout/GridLayout.h"

namespace yard {

void GridLayout::_Arrange(const std::vector<UIRect*>& children) {
    const Vec2 cell = cellSize == Vec2(0) && !children.empty() ? children.front()->Size() : cellSize;
    const Vec2 pitch = glm::max(cell + spacing, Vec2(1));
    const float width = padding.Shrink(GetRect().LocalRect()).Size().x;
    // The last cell needs no gap after it, so one is added to the width: 320 with cells of 100 and
    // gaps of 10 holds 330 / 110 = 3.
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>((width + spacing.x) / pitch.x));
    const int count = static_cast<int>(children.size());
    const Vec2 cells(perRow, (count + perRow - 1) / perRow);
    const Rect room = _MakeRoom(glm::max(cells * pitch - spacing, Vec2(0)));
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Vec2(i % perRow, i / perRow) * pitch;
        _Place(children[i]->SetSize(cell), {room.min.x + offset.x, room.max.y - offset.y - cell.y});
    }
}

}  // namespace yard
