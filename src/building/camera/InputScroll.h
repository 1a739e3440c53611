// Readers of a drag: how far it went in this frame, as shares of the screen's size.
#pragma once

#include "engine/system/Math.h"

namespace yard {

class InputScroll {
public:
    virtual ~InputScroll() = default;

    virtual void Update() {}
    float DeltaX() const { return m_delta.x; }
    float DeltaY() const { return m_delta.y; }
    float DeltaZ() const { return m_delta.z; }

    bool isActive = false;

protected:
    Vec3 m_delta{0};
};

/// Follows the first finger. Only the first reader to ask in a frame gets a reading.
class InputScrollGesture : public InputScroll {
public:
    void Update() override;

private:
    Vec2 lastTouchPos{0};
};

}  // namespace yard
