#include "shell/widgets/TipUIItem.h"

#include "engine/animation/Tween.h"
#include "engine/system/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace yard {
namespace {

constexpr float kStartAlpha = 0.0001f;
constexpr float kFadeInSeconds = 1;

}  // namespace

void TipUIItem::SetText(std::string_view text, std::function<void(TipUIItem&)> callback) {
    m_txtContent->SetText(text);
    m_callback = std::move(callback);
    m_isExitAnimPlaying = false;
    PlayEnterAnim();
    m_exitCall = CallAfter(*this, RealSeconds(m_showTime), [this] { PlayExitAnim(); });
}

void TipUIItem::Leave() {
    m_exitCall.Cancel();
    Tweens::KillAll(*this);
    m_isExitAnimPlaying = false;
    if (m_callback) m_callback(*this);
}

const std::string& TipUIItem::text() const {
    return m_txtContent->GetText();
}

void TipUIItem::PlayEnterAnim() {
    _SetAlpha(kStartAlpha);
    Tweens::Value(*this, kStartAlpha, 1.0f, kFadeInSeconds, [this](float alpha) { _SetAlpha(alpha); }).UseRealTime();
}

void TipUIItem::OnFrame() {
    if (!m_isExitAnimPlaying) return;
    UIRect& rect = *Object().Get<UIRect>();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, Time::RealDelta() * m_exitSpeed));
    if (const float alpha = m_imgBg->GetColor().a - Time::RealDelta(); alpha > 0) _SetAlpha(alpha);
    if (rect.AnchoredPosition().y < m_targetPos) return;
    m_isExitAnimPlaying = false;
    if (m_callback) m_callback(*this);
}

void TipUIItem::_SetAlpha(float alpha) {
    m_imgBg->SetAlpha(alpha);
    m_txtContent->SetAlpha(alpha);
}

}  // namespace yard
