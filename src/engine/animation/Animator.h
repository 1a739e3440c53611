// Plays one named state at a time. The first state added plays whenever the object becomes active;
// disabling the component freezes the pose. What a state does not animate returns to its rest pose.
#pragma once

#include <string_view>

#include "engine/animation/Rig.h"

namespace yard {

class Animator : public Rig {
public:
    /// No clip means the rest pose. `next` is the state that follows when a clip that plays once has ended.
    Animator& AddState(std::string name, ClipPtr clip = nullptr, std::string next = {});

    /// From the state's start. A name that is no state is a logged error.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    /// A trigger plays the state of its own name.
    void SetTrigger(std::string_view trigger) { Play(trigger); }
    const std::string& CurrentState() const { return m_states.at(m_current).name; }

    float speed = 1;
    bool usesRealTime = false;

private:
    struct State : BoundClip {
        std::string name;
        std::string next;
    };

    void OnEnable() override;
    void OnDisable() override;
    bool _Animate() override;
    void _ShowCurrent();

    std::vector<State> m_states;
    std::size_t m_current = 0;
    float m_time = 0;
    float m_fadeSeconds = 0;
    Pose m_fadeFrom;
    Pose m_pose;
};

}  // namespace yard
