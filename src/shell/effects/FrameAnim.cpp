/*
 * Steps through the sprites on a timer: PlayAnim resets the clock, and OnFrame moves on by one
 * sprite whenever m_speed seconds have passed. The callback runs one interval after the last
 * sprite appeared.
 */
#include "shell/effects/FrameAnim.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"

namespace yard {

void FrameAnim::PlayAnim(std::function<void()> callback) {
    m_callback = std::move(callback);
    m_startTime = Time::Now();
    m_index = -1;
    m_isPlalying = true;
}

void FrameAnim::Init() {
    m_isPlalying = false;
    m_callback = nullptr;
}

void FrameAnim::OnFrame() {
    if (!m_isPlalying || m_sprites.empty() || Time::Now() - m_startTime < m_speed) return;
    // Counting restarts from this frame, so a long frame delays the sprites and skips none.
    m_startTime = Time::Now();
    if (++m_index < std::ssize(m_sprites)) {
        if (auto* renderer = Object().Get<SpriteRenderer>()) renderer->sprite = m_sprites[m_index];
        return;
    }
    m_isPlalying = false;
    m_index = 0;
    // A copy is called, since the callback may replace the member through PlayAnim or Init.
    if (const auto callback = m_callback) callback();
}

}  // namespace yard
