// Lines up the children at their own sizes: a row from the left, or a column from the top.
#pragma once

#include "engine/ui/layout/Layout.h"

namespace yard {

class LineLayout final : public Layout {
public:
    explicit LineLayout(Axis axis, float spacing = 0) : axis(axis), spacing(spacing) {}

    Axis axis;
    float spacing;

protected:
    void _Arrange(const std::vector<UIRect*>& children) override;
};

}  // namespace yard
