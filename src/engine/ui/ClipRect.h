// Cuts drawing and hits under its object to the object's rectangle.
#pragma once

#include "engine/ui/Widget.h"

namespace yard {

class ClipRect final : public Widget {
public:
    void Influence(UIState& state) const override {
        const Rect own = GetRect().ScreenBounds();
        state.clip = state.clip ? Intersection(*state.clip, own) : own;
    }
};

}  // namespace yard
