// A control that is clicked.
#pragma once

#include "engine/ui/controls/Control.h"

namespace yard {

class Button : public Control {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) onClick.Raise();
    }

    Signal<> onClick;
};

}  // namespace yard
