/*
 * Scrolls by an offset that is 0 at the left or bottom end and equals the slack, content size less
 * view size, at the other. Dragging, the wheel and coasting each compute a wanted offset, and
 * _WithinEnds tells how much of it lies past an end. OnLateFrame then compares positions between
 * frames, which yields the speed for coasting and the change event.
 */
#include "engine/ui/controls/ScrollView.h"

#include <utility>

#include "engine/system/Time.h"
#include "engine/ui/layout/Layout.h"

namespace yard {
namespace {

constexpr float kWheelStep = 90;
/// The share of a pull past the end that the content follows.
constexpr float kGive = 0.35f;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kEndFriction = 30;
constexpr float kSpringBack = 14;
constexpr float kVelocityTracking = 20;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;

}  // namespace

float ScrollView::NormalizedPosition() const {
    return _Slack() > 0 ? _Offset() / _Slack() : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    // A waiting layout could still resize the content and so change the slack.
    Layout::ArrangeAll();
    m_velocity = 0;
    _SetOffset(_WithinEnds(position * _Slack()));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!m_content) return;
    m_isDragging = true;
    m_velocity = 0;
    m_lastPointer = GetRect().ScreenToLocal(event.pressPosition)[m_axis];
    // Content caught past an end counts as already pulled: 35 beyond it is a pull of 100.
    m_overpull = (_Offset() - _WithinEnds(_Offset())) / kGive;
}

// By steps rather than from the start of the drag, because a list may grow while it is dragged.
void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_isDragging || !m_content) return;
    const float pointer = GetRect().ScreenToLocal(event.position)[m_axis];
    // Restores the share of the pull that the content did not follow, then takes off the pointer's
    // step. With slack 200, offset 235 and overpull 100, a step of 40 wants 235 + 65 - 40 = 260,
    // which leaves overpull 60 and offset 221.
    const float wanted = _Offset() + m_overpull * (1 - kGive) - (pointer - std::exchange(m_lastPointer, pointer));
    m_overpull = wanted - _WithinEnds(wanted);
    _SetOffset(_WithinEnds(wanted) + m_overpull * kGive);
}

void ScrollView::OnWheel(float notches) {
    if (!m_content || m_isDragging) return;
    m_velocity = 0;
    _SetOffset(_WithinEnds(_Offset() + notches * (IsVertical() ? kWheelStep : -kWheelStep)));
}

void ScrollView::OnDisable() {
    m_isDragging = false;
    m_velocity = 0;
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!m_content || seconds <= 0) return;
    if (!m_isDragging) _Coast(seconds);
    const float position = m_content->AnchoredPosition()[m_axis];
    const float moved = position - std::exchange(m_lastPosition, position);
    // Offset falls as position rises, hence the minus. The average fades while the pointer rests,
    // so a release after a pause hardly coasts.
    if (m_isDragging) m_velocity = Lerp(-moved / seconds, m_velocity, std::exp(-kVelocityTracking * seconds));
    if (moved != 0) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::_Coast(float seconds) {
    const float offset = _Offset() + m_velocity * seconds;
    const float excess = offset - _WithinEnds(offset);
    if (m_velocity == 0 && std::abs(excess) < kRestDistance) return;
    m_velocity *= std::exp(-(excess == 0 ? kFriction : kEndFriction) * seconds);
    if (std::abs(m_velocity) < kRestSpeed) m_velocity = 0;
    const float left = excess * std::exp(-kSpringBack * seconds);
    // A small remainder snaps to the end, since exponential decay alone would only creep towards
    // it.
    _SetOffset(_WithinEnds(offset) + (std::abs(left) < 2 * kRestDistance ? 0 : left));
}

float ScrollView::_Offset() const {
    const Vec2 contentCorner = Vec2(m_content->Object().LocalPosition()) + m_content->LocalRect().min;
    return (GetRect().LocalRect().min - contentCorner)[m_axis];
}

void ScrollView::_SetOffset(float offset) {
    Vec3 position = m_content->Object().LocalPosition();
    position[m_axis] -= offset - _Offset();
    m_content->Object().SetLocalPosition(position);
}

float ScrollView::_Slack() const {
    return (m_content->Size() - GetRect().Size())[m_axis];
}

// Content shorter than the view rests where its pivot says.
float ScrollView::_WithinEnds(float offset) const {
    // Content of 60 in a view of 100 has slack -40; pivot 1 gives offset -40, which lines up the
    // top or right edges.
    return _Slack() > 0 ? std::clamp(offset, 0.0f, _Slack()) : _Slack() * m_content->Pivot()[m_axis];
}

}  // namespace yard
