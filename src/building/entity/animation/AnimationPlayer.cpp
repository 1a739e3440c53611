/*
 * Wires the state machine's clip events to the effect timeline, and drives both.
 */
#include "building/entity/animation/AnimationPlayer.h"

namespace yard {

void AnimationPlayer::Init(std::string_view prefix, ClipPlayer* anim, PlayGfxHandler playGfxHandler,
                           bool enableAnimEvent) {
    m_asm.Init(prefix, anim);
    if (!playGfxHandler || !enableAnimEvent) return;
    // The callback holds the address of `m_animEvtMgr`, so the player must stay where it is after
    // this.
    m_asm.AnimEventHolder = std::bind_front(&AnimEventManager::OnAnimEvent, &m_animEvtMgr);
    m_animEvtMgr.PlayGfx = std::move(playGfxHandler);
}

void AnimationPlayer::OnUpdate(float dt) {
    // The machine goes first, so a clip that starts or loops in this frame has its pass before the
    // effects advance.
    m_asm.OnUpdate(dt);
    m_animEvtMgr.OnAnimUpdate(dt);
}

void AnimationPlayer::OnOwnerDestory() {
    m_asm.OnOwnerDestory();
    m_animEvtMgr.OnOwnerDestory();
}

}  // namespace yard
