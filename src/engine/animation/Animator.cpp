/*
 * Plays one state's clip at a time on top of the rig's rest pose. CrossFade selects a state and
 * keeps the pose on screen as the start of the fade; each animation step then advances the time,
 * mixes and shows the pose, moves on to a following state and raises events.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace yard {

Animator& Animator::AddState(std::string name, ClipPtr clip, std::string next) {
    m_states.push_back({{clip ? std::move(clip) : std::make_shared<Clip>(0.0f)}, std::move(name), std::move(next)});
    if (IsRunning()) _KeepMoving();
    return *this;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const auto found = std::ranges::find(m_states, state, &State::name);
    if (found == m_states.end()) return Log::Error("the animator on {} has no state \"{}\"", Object().Path(), state);
    m_current = found - m_states.begin();
    m_time = 0;
    m_fadeSeconds = seconds;
    _Bind(*found);
    // Taken after binding, so that it also holds the channels this state adds; the fade covers
    // only as many channels as this pose has.
    m_fadeFrom = _ShownPose();
    if (IsRunning()) OnEnable();
}

// The pose is shown at once: an entrance that starts from nothing must not flash at full size for a frame.
void Animator::OnEnable() {
    if (m_states.empty()) return;
    _ShowCurrent();
    _KeepMoving();
}

void Animator::OnDisable() {
    // Disabling the component alone keeps state and time; only an inactive object rewinds to the
    // first state.
    if (Object().IsActiveInScene()) return;
    m_current = 0;
    m_time = m_fadeSeconds = 0;
}

void Animator::_ShowCurrent() {
    State& state = m_states[m_current];
    _Bind(state);
    m_pose = _RestPose();
    _Mix(m_pose, state, m_time, 1);
    if (m_time < m_fadeSeconds) {
        for (std::size_t i = 0; i < m_fadeFrom.size(); ++i) {
            // With a fade of 0.4 seconds, 0.1 seconds in shows a quarter of the new state.
            m_pose[i] = glm::mix(m_fadeFrom[i], m_pose[i], m_time / m_fadeSeconds);
        }
    }
    _Show(m_pose);
    _ShowCustom(state, m_time);
}

bool Animator::_Animate() {
    const State& state = m_states[m_current];
    const float before = m_time;
    const float after = m_time += (usesRealTime ? Time::RealDelta() : Time::Delta()) * speed;
    _ShowCurrent();
    // Strictly greater, so an event placed exactly at the clip's end is still raised in this last
    // step.
    const bool isOver = state.clip->wrapMode == WrapMode::Once && after > std::max(state.clip->length, m_fadeSeconds);
    if (isOver && !state.next.empty()) Play(state.next);
    // Play may already have reset the time, hence the local copies and the reference to the state
    // that ended.
    _RaiseEvents(*state.clip, before, after);
    return !isOver;
}

}  // namespace yard
