// The trigger box of the warning zone: it passes on what enters and what leaves.
#pragma once

#include <functional>

#include "engine/physics/Physics2D.h"

namespace yard {

class WarningTipCheck : public Component, public ContactListener2D {
public:
    using Callback = std::function<void(Collider2D&)>;

    void SetCallback(Callback enterCallback, Callback exitCallback) {
        m_colliderEnterCallback = std::move(enterCallback);
        m_colliderExitCallback = std::move(exitCallback);
    }

    BoxCollider2D& boxCollider2D() const { return *Object().Get<BoxCollider2D>(); }

    void OnTriggerEnter(Collider2D& other) override {
        if (m_colliderEnterCallback) m_colliderEnterCallback(other);
    }

    void OnTriggerExit(Collider2D& other) override {
        if (m_colliderExitCallback) m_colliderExitCallback(other);
    }

private:
    Callback m_colliderEnterCallback;
    Callback m_colliderExitCallback;
};

}  // namespace yard
