// Keeps a character in the clip of its state, and returns to that clip after a one-shot.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "building/entity/animation/AnimDB.h"
#include "engine/animation/ClipPlayer.h"

namespace yard {

/// Without a clip player it only remembers the state and the group. Clip names point into `AnimDB` or the player.
class AnimationStateMachine {
public:
    using OnAnimEvent = std::function<void(AnimEvent evt, std::string_view anim, float speed)>;

    void Init(std::string_view prefixName, ClipPlayer* anim);
    void OnOwnerDestory();
    void OnUpdate(float deltaTime);

    AnimState animState() const { return m_currentState; }
    /// A clip that leads already keeps its time and its speed.
    void ToState(AnimState state, float speed);
    AnimGroup animGrp() const { return m_animGrp; }
    void setAnimGrp(AnimGroup group);

    /// `anim` is without the prefix. Answers the seconds until the state's clip returns, or 0.
    float PlayAnimation(std::string_view anim, float fadeTime, float speed);
    /// `anim` is the full name. The state's own clip cannot be stopped.
    void StopAnim(std::string_view anim, float fadeout);

    OnAnimEvent AnimEventHolder;

private:
    struct AnimStateProxy {
        std::string_view name;
        /// Seconds until the clip ends or loops.
        float suriveTime;
        bool isState;
    };

    ClipState* _Rewind(std::string_view name, float speed, int layer);
    void _Push(AnimStateProxy proxy, float fadeTime);
    void _limitLive(std::string_view name, float fadeTime);
    void _DropFadedClips();
    void _Raise(AnimEvent evt, std::string_view name, float speed) const;

    Ref<ClipPlayer> m_animPlayer;
    std::string m_prefix;
    AnimState m_currentState = AnimState::e_idle;
    AnimGroup m_animGrp = AnimGroup::e_normal;
    float m_stateSpeed = 1;
    /// The clip that leads.
    std::optional<AnimStateProxy> m_currentAnim;
    std::vector<std::string_view> m_fadeoutAnims;
};

}  // namespace yard
