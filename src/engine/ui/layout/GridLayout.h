// Gives the children one size and sets them in rows, from the top left.
#pragma once

#include "engine/ui/layout/Layout.h"

namespace yard {

class GridLayout final : public Layout {
public:
    GridLayout(Vec2 cellSize, Vec2 spacing, int columns = 0) : cellSize(cellSize), spacing(spacing), columns(columns) {}

    /// Zero: the size of the first child.
    Vec2 cellSize;
    Vec2 spacing;
    /// Zero: as many as the width holds.
    int columns;

protected:
    void _Arrange(const std::vector<UIRect*>& children) override;
};

}  // namespace yard
