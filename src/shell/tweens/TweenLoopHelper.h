// Replays every component tween on and under its object at a fixed period.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace yard {

class ComponentTween;

class TweenLoopHelper : public Component {
public:
    /// Off leaves the tweens at their start; on replays them at once.
    void SetEnable(bool isEnable);

    bool UseFixedUpdate = false;
    float duration = 1;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void _Advance();

    bool m_isEnable = true;
    std::vector<Ref<ComponentTween>> m_tweens;
    float time = 0;
};

}  // namespace yard
