// Plays a state of the animator on its object whenever it is enabled.
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class PlayAnimOnStart : public Component {
public:
    /// Now, and at every later enabling.
    void PlayAnim(std::string stateName) {
        curAnim = std::move(stateName);
        OnEnable();
    }

    std::string curAnim;

private:
    void OnEnable() override {
        if (auto* animator = Object().Get<Animator>(); animator && !curAnim.empty()) animator->Play(curAnim);
    }
};

}  // namespace yard
