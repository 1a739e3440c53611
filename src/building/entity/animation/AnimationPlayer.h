// A character's one entry to its animation: the state machine, and the effects that its clips set off.
#pragma once

#include "building/entity/animation/AnimEventManager.h"
#include "building/entity/animation/AnimationStateMachine.h"

namespace yard {

class AnimationPlayer {
public:
    /// `anim` is null for a model without clips.
    void Init(std::string_view prefix, ClipPlayer* anim, PlayGfxHandler playGfxHandler, bool enableAnimEvent);
    void OnUpdate(float dt);
    void OnOwnerDestory();

    void ToState(AnimState state, float speed) { m_asm.ToState(state, speed); }
    void SetAnimGrp(AnimGroup grp) { m_asm.setAnimGrp(grp); }
    float PlayAnim(std::string_view anim, float fadein, float speed) {
        return m_asm.PlayAnimation(anim, fadein, speed);
    }
    void StopAnim(std::string_view anim, float fade) { m_asm.StopAnim(anim, fade); }
    AnimState animState() const { return m_asm.animState(); }
    AnimGroup animGrp() const { return m_asm.animGrp(); }

private:
    AnimationStateMachine m_asm;
    AnimEventManager m_animEvtMgr;
};

}  // namespace yard
