// Fades, locks or lets the pointer through everything under its object.
#pragma once

#include "engine/ui/Widget.h"

namespace yard {

class CanvasGroup final : public Widget {
public:
    void Influence(UIState& state) const override {
        state.tint.a *= Clamp01(alpha);
        state.takesHits &= takesHits;
    }

    float alpha = 1;
    /// False: controls ignore the pointer but still block it.
    bool isInteractable = true;
    /// False: the pointer passes through.
    bool takesHits = true;
};

}  // namespace yard
