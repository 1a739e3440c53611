/*
 * Drifts from one random target to the next: Move picks a point one step away, and OnFrame glides
 * towards it at m_speed and calls Move again once it is less than 1 unit off.
 */
#include "shell/effects/Wander.h"

#include <cmath>

#include "engine/system/Random.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "engine/ui/Canvas.h"

namespace yard {
namespace {

float RandomSign() {
    return Random::Int(-1, 1) == -1 ? -1 : 1;
}

bool IsWithin(float value, Vec2 range) {
    return value >= range.x && value <= range.y;
}

}  // namespace

void Wander::OnFirstFrame() {
    m_rtTrans = Object().Get<UIRect>();
    if (m_rtTrans) Move();
}

void Wander::Move() {
    // The horizontal part is always m_step; at 45 degrees the vertical part is as long, at 0 it
    // vanishes.
    const float slope = std::tan(glm::radians(Random::Float(0, m_angle)));
    Vec2 step;
    step.y = RandomSign() * slope * m_step;
    step.x = RandomSign() * m_step;
    const Vec2 here = m_rtTrans->AnchoredPosition();
    // A step that would leave the range is turned round, which needs a range with room for a step.
    if (!IsWithin(here.x + step.x, m_horRange)) step.x = -step.x;
    // The vertical range scales with the screen width: at twice Canvas::kWidth, -50 to 50 becomes
    // -100 to 100.
    if (!IsWithin(here.y + step.y, m_verRange * static_cast<float>(Screen::Width()) / Canvas::kWidth)) step.y = -step.y;
    m_target = here + step;
}

void Wander::OnFrame() {
    if (!m_rtTrans) return;
    const Vec2 position = MoveTowards({m_rtTrans->AnchoredPosition(), 0}, {m_target, 0}, m_speed * Time::Delta());
    m_rtTrans->SetAnchoredPosition(position);
    if (glm::distance(position, m_target) < 1) Move();
}

}  // namespace yard
