// Lets an interface object drift about at random within a range.
#pragma once

#include "engine/ui/UIRect.h"

namespace yard {

class Wander : public Component {
public:
    /// The steepest slope of a step, in degrees.
    float m_angle = 45;
    float m_step = 20;
    float m_speed = 10;
    /// Least and greatest anchored position.
    Vec2 m_horRange{0};
    Vec2 m_verRange{0};

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Move();

    Vec2 m_target{0};
    Ref<UIRect> m_rtTrans;
};

}  // namespace yard
