/*
 * Lets one clip lead at a time and fades the others out. `ToState` and `PlayAnimation` both
 * prepare a clip with `_Rewind` and make it the leader with `_Push`, which sends the former leader
 * to `_limitLive`. `OnUpdate` clears away faded clips, then counts down the leader's time to
 * announce a loop or to return from a one-shot. The state and its speed are remembered apart from
 * the leader, so there is something to return to.
 */
#include "building/entity/animation/AnimationStateMachine.h"

#include <algorithm>

#include "core/io/CLog.h"

namespace yard {
namespace {

constexpr int kStateLayer = 0;
constexpr int kOneShotLayer = 2;
constexpr float kLongestStateFade = 0.2f;
constexpr float kStateFadeShareOfClip = 0.2f;
/// A one-shot hands back this long before its end.
constexpr float kOneShotFadeOut = 0.1f;

// Puts speed and layer back as well as weight, so that nothing of a one-shot's settings stays on
// the clip. The player must have a clip of this name.
void Silence(ClipPlayer& player, std::string_view name) {
    player.Stop(name);
    ClipState& clip = *player.State(name);
    clip.weight = 0;
    clip.speed = 1;
    clip.layer = kStateLayer;
}

}  // namespace

void AnimationStateMachine::Init(std::string_view prefixName, ClipPlayer* anim) {
    m_prefix = prefixName;
    m_animPlayer = anim;
    if (anim) anim->defaultClip.clear();
}

void AnimationStateMachine::OnOwnerDestory() {
    // The model goes back to a pool, and must not come out with these still playing.
    if (m_currentAnim) m_fadeoutAnims.push_back(m_currentAnim->name);
    for (const std::string_view name : m_fadeoutAnims) {
        if (m_animPlayer) Silence(*m_animPlayer, name);
    }
    m_fadeoutAnims.clear();
    m_currentAnim.reset();
    AnimEventHolder = nullptr;
    m_animPlayer = nullptr;
}

void AnimationStateMachine::ToState(AnimState state, float speed) {
    // Remembered even without a player, for `animState` to answer.
    m_currentState = state;
    if (!m_animPlayer) return;
    const std::string_view name = AnimDB::GetRealStateAnimName(state, m_animGrp, m_prefix);
    // Superman walks and flies with the same clip, so changing between the two does not restart
    // it. While a one-shot leads, the names normally differ, and the state's clip cuts it short.
    if (m_currentAnim && m_currentAnim->name == name) return;
    const ClipState* clip = _Rewind(name, speed, kStateLayer);
    if (!clip) return;
    m_stateSpeed = speed;
    // A clip of 0.5 seconds fades in over 0.1, and one of 2 seconds over 0.2, the limit.
    _Push({name, clip->length / speed, true}, std::min(kLongestStateFade, clip->length * kStateFadeShareOfClip));
}

void AnimationStateMachine::setAnimGrp(AnimGroup group) {
    m_animGrp = group;
    // Enters the state again, so a walking worker changes to the carrying walk at once, at the
    // last speed.
    ToState(m_currentState, m_stateSpeed);
}

float AnimationStateMachine::PlayAnimation(std::string_view anim, float fadeTime, float speed) {
    const ClipState* clip =
        m_animPlayer ? _Rewind(AnimDB::GetRealAnimName(m_prefix, anim), speed, kOneShotLayer) : nullptr;
    if (!clip) return 0;
    // A clip of 1.1 seconds at speed 2 leads for (1.1 - 0.1) / 2 = 0.5 seconds.
    const float seconds = (clip->length - kOneShotFadeOut) / speed;
    _Push({clip->name, seconds, false}, fadeTime);
    return seconds;
}

void AnimationStateMachine::StopAnim(std::string_view anim, float fadeout) {
    if (!m_animPlayer || !m_animPlayer->IsPlaying(anim)) return;
    if (!m_currentAnim) return CLog::LogError("StopAnim,body null,{}", anim);
    // The fade list keeps views, so it gets the player's own copy of the name and not the
    // caller's, which may be short-lived.
    if (m_currentAnim->name != anim) return _limitLive(m_animPlayer->State(anim)->name, fadeout);
    // Here the way back takes `ToState`'s fade time, not `fadeout`.
    if (!m_currentAnim->isState) ToState(m_currentState, m_stateSpeed);
}

void AnimationStateMachine::OnUpdate(float deltaTime) {
    if (!m_animPlayer) return;
    _DropFadedClips();
    if (!m_currentAnim || (m_currentAnim->suriveTime -= deltaTime) > 0) return;
    const ClipState& clip = *m_animPlayer->State(m_currentAnim->name);
    // Looping is tested first, so a looping one-shot keeps the lead until something else takes it.
    // A state clip that does not loop keeps the lead past its end.
    if (clip.wrapMode == WrapMode::Loop) {
        m_currentAnim->suriveTime = clip.length / clip.speed;
        _Raise(AnimEvent::e_AnimLoop, clip.name, clip.speed);
    } else if (!m_currentAnim->isState) {
        _limitLive(clip.name, kOneShotFadeOut);
        // Without this, `ToState` would return early if the one-shot was also the state's clip,
        // and otherwise `_Push` would fade it a second time.
        m_currentAnim.reset();
        ToState(m_currentState, m_stateSpeed);
    }
}

ClipState* AnimationStateMachine::_Rewind(std::string_view name, float speed, int layer) {
    ClipState* clip = m_animPlayer->State(name);
    if (!clip) return nullptr;
    m_animPlayer->Stop(name);
    // A clip taken up again must leave the fade list, or `_DropFadedClips` could silence it while
    // its weight is still 0.
    std::erase(m_fadeoutAnims, name);
    clip->speed = speed;
    clip->layer = layer;
    clip->blendMode = ClipBlendMode::Blend;
    return clip;
}

void AnimationStateMachine::_Push(AnimStateProxy proxy, float fadeTime) {
    // A one-shot replayed over itself is not faded out, as it is the clip about to blend in.
    if (m_currentAnim && m_currentAnim->name != proxy.name) _limitLive(m_currentAnim->name, fadeTime);
    m_currentAnim = proxy;
    m_animPlayer->Blend(proxy.name, 1, fadeTime);
    _Raise(AnimEvent::e_PlayAnim, proxy.name, m_animPlayer->State(proxy.name)->speed);
}

void AnimationStateMachine::_limitLive(std::string_view name, float fadeTime) {
    // Raised as the fade begins, so a clip on its way out sets off no more effects.
    _Raise(AnimEvent::e_AnimStop, name, 1);
    if (fadeTime <= 0 || m_animPlayer->State(name)->weight <= 0) return Silence(*m_animPlayer, name);
    m_animPlayer->Blend(name, 0, fadeTime);
    if (std::ranges::count(m_fadeoutAnims, name) == 0) m_fadeoutAnims.push_back(name);
}

void AnimationStateMachine::_DropFadedClips() {
    std::erase_if(m_fadeoutAnims, [this](std::string_view name) {
        const bool hasFaded = m_animPlayer->State(name)->weight <= 0;
        if (hasFaded) Silence(*m_animPlayer, name);
        return hasFaded;
    });
}

void AnimationStateMachine::_Raise(AnimEvent evt, std::string_view name, float speed) const {
    if (AnimEventHolder) AnimEventHolder(evt, name, speed);
}

}  // namespace yard
