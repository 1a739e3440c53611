// Eases a height towards its target: each step closes a share of the gap.
#pragma once

#include "engine/system/Math.h"

namespace yard {

class RiseVerticalAgent {
public:
    void RiseTo(float y) {
        m_riseToY = y;
        m_isRising = true;
    }

    float OnUpdate(float oriY, float deltaTime, float speed) {
        const float y = Lerp(oriY, m_riseToY, deltaTime * speed);
        if (glm::abs(m_riseToY - y) <= kNearEnough) Stop();
        return m_isRising ? y : m_riseToY;
    }

    void Stop() { m_isRising = false; }
    bool isRising() const { return m_isRising; }

private:
    static constexpr float kNearEnough = 0.05f;

    float m_riseToY = 0;
    bool m_isRising = false;
};

}  // namespace yard
