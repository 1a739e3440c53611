/*
 * Takes a tip line through a fade in, a stay, and a float upwards that fades it out. `SetText`
 * starts the fade and a timer, the timer sets a flag, and `OnFrame` then moves the line until it
 * reaches its target height. While the flag is off, `OnFrame` serves the glide instead. Both the
 * float and `Leave` end by handing the line to the callback.
 */
#include "shell/widgets/TipUIItem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/system/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace yard {
namespace {

constexpr float kStartAlpha = 0.0001f;
constexpr float kFadeInSeconds = 1;
/// The share of the way left that a gliding line goes in a second; it is nearly there in a quarter of one.
constexpr float kGlideRate = 12;
/// Close enough to stop, in the line's units.
constexpr float kGlideSnap = 0.5f;

}  // namespace

void TipUIItem::SetText(std::string_view text, std::function<void(TipUIItem&)> callback) {
    m_txtContent->SetText(text);
    m_callback = std::move(callback);
    m_isExitAnimPlaying = false;
    m_glideTo.reset();
    PlayEnterAnim();
    m_exitCall = CallAfter(*this, RealSeconds(m_showTime), [this] { PlayExitAnim(); });
}

void TipUIItem::Leave() {
    m_exitCall.Cancel();
    // Without this and the cancelled timer, the fade and the exit would go on for a line already
    // handed back.
    Tweens::KillAll(*this);
    m_isExitAnimPlaying = false;
    m_glideTo.reset();
    if (m_callback) m_callback(*this);
}

const std::string& TipUIItem::text() const {
    return m_txtContent->GetText();
}

void TipUIItem::PlayEnterAnim() {
    _SetAlpha(kStartAlpha);
    Tweens::Value(*this, kStartAlpha, 1.0f, kFadeInSeconds, [this](float alpha) { _SetAlpha(alpha); }).UseRealTime();
}

void TipUIItem::PlaceAt(float height) {
    m_glideTo.reset();
    UIRect& rect = *Object().Get<UIRect>();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, height});
}

void TipUIItem::GlideTo(float height) {
    m_glideTo = height;
}

float TipUIItem::PlacedAt() const {
    return m_glideTo.value_or(Object().Get<UIRect>()->AnchoredPosition().y);
}

void TipUIItem::OnFrame() {
    UIRect& rect = *Object().Get<UIRect>();
    if (!m_isExitAnimPlaying) return _Glide(rect);
    m_glideTo.reset();
    // At the default speed and target of 500, a line from height 0 floats for one second, the time
    // its alpha needs to fall from 1 to 0.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, Time::RealDelta() * m_exitSpeed));
    if (const float alpha = m_imgBg->GetColor().a - Time::RealDelta(); alpha > 0) _SetAlpha(alpha);
    if (rect.AnchoredPosition().y < m_targetPos) return;
    // Cleared before the callback, which may reuse the line.
    m_isExitAnimPlaying = false;
    if (m_callback) m_callback(*this);
}

void TipUIItem::_Glide(UIRect& rect) {
    if (!m_glideTo) return;
    const Vec2 at = rect.AnchoredPosition();
    const float left = *m_glideTo - at.y;
    if (std::abs(left) <= kGlideSnap) return PlaceAt(*m_glideTo);
    // At 60 frames a second the step is a fifth of the way left; the cap keeps a frame longer than
    // 1/12 second from overshooting.
    rect.SetAnchoredPosition({at.x, at.y + left * std::min(1.0f, Time::RealDelta() * kGlideRate)});
}

void TipUIItem::_SetAlpha(float alpha) {
    m_imgBg->SetAlpha(alpha);
    m_txtContent->SetAlpha(alpha);
}

}  // namespace yard
