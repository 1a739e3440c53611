/*
 * Plays two legs through the same m_leg and clock. StartAnim sets up the way from srcPos to
 * destPos, and OnUpdate moves, fades and scales along it, then swaps in the short rise that fades
 * out.
 */
#include "shell/effects/HUDItem.h"

#include "core/helpers/Util.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "shell/widgets/UiUtil.h"

namespace yard {
namespace {

constexpr float kFirstAlpha = 0.3f;
constexpr float kFadeRise = 0.2f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void HUDItem::OnWake() {
    text = Util::FindCompnent<Text>(Object(), "text");
    icon = Util::FindCompnent<Graphic>(Object(), "icon");
}

void HUDItem::SetText(std::string_view content) {
    text->SetText(content);
}

void HUDItem::StartAnim() {
    m_leg = {srcPos, destPos, kFirstAlpha, 1, duration};
    _timePass = 0;
    _fading = false;
    // Keeps the item invisible until the first OnUpdate.
    _SetAlpha(0);
    Object().SetLocalScale(0);
}

bool HUDItem::OnUpdate(float dt) {
    _timePass += dt;
    // A leg without length counts as complete at once, which avoids dividing by zero.
    const float progress = m_leg.life > 0 ? Clamp01(_timePass / m_leg.life) : 1;
    _SetAlpha(Lerp(m_leg.fromAlpha, m_leg.toAlpha, progress));
    if (Camera::Main()) {
        // The point is projected anew on each update, so the item follows its place in the scene
        // when the camera moves.
        const Vec3 point = Lerp(m_leg.from, m_leg.to, progress);
        Object().SetLocalPosition({UiUtil::WorldPositionToUIRectPosition(point, *Object().Parent()->Get<UIRect>()), 0});
    }
    if (!_fading) Object().SetLocalScale(progress);
    if (progress < 1) return false;
    // The first completion only marks the fade as begun; the second answers true.
    if (std::exchange(_fading, true)) return true;
    m_leg = {destPos, destPos + kUp * kFadeRise, 1, 0, kFadeSeconds};
    _timePass = 0;
    return false;
}

void HUDItem::_SetAlpha(float alpha) {
    text->SetAlpha(alpha);
    icon->SetAlpha(alpha);
}

}  // namespace yard
