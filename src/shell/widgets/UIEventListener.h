// Reports presses and releases on its object, and every frame between the two.
#pragma once

#include "core/helpers/ObjectEX.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace yard {

class UIEventListener : public Component, public PressListener {
public:
    void OnPointerDown(const PointerEvent&) override {
        m_isDown = true;
        if (m_onPointDown) m_onPointDown(Object());
    }

    void OnPointerUp(const PointerEvent&) override {
        m_isDown = false;
        if (m_onPointUp) m_onPointUp(Object());
    }

    VoidDelegate m_onPointDown;
    VoidDelegate m_onPointUp;
    VoidDelegate m_onPointDrag;

private:
    void OnFrame() override {
        if (m_isDown && m_onPointDrag) m_onPointDrag(Object());
    }

    bool m_isDown = false;
};

}  // namespace yard
