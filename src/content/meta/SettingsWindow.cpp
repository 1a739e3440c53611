/*
 * Builds the settings dialog: two square switches over a column of buttons. The component receives
 * the buttons and a pair of sprites for each thing that a switch can change.
 */
#include "content/kit/Kit.h"
#include "content/meta/MetaContent.h"
#include "meta/offers/SettingUI.h"

namespace yard {
namespace {

// The caption is a sibling named after the switch, as in "SoundCaption". It must be made first,
// because the name is then moved into the picture.
Button& Switch(SceneObject& card, std::string name, std::string_view caption, float x) {
    constexpr float kSize = 150;
    kit::Label(card, name + "Caption", caption, {x, 44}, 32);
    Image& ground = kit::Picture(card, std::move(name), "RoundSecondary", {x, 150}, Vec2(kSize));
    ground.SetTakesHits(true);
    kit::Icon(ground.Object(), "Icon", "SoundOn", {0, 8}, kSize * 0.62f);
    return kit::MakeButton(ground.Object());
}

}  // namespace

void BuildSettingsWindow(SceneObject& root) {
    auto& window = root.Add<SettingUI>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {560, 660});
    kit::Title(card, "SETTINGS");
    window.m_btnExit = kit::CloseButton(card, "SettingsClose");

    window.m_btnVoice = Switch(card, "Sound", "SOUND", -110);
    window.m_btnShake = Switch(card, "Vibration", "VIBRATION", 110);
    // `Art` throws for an unknown sprite, so a wrong name fails when the window is built and not
    // at the first switch.
    window.m_spEnableBg = kit::Art("RoundSecondary");
    window.m_spDisableBg = kit::Art("RoundQuiet");
    window.m_spEnableVoice = kit::Art("SoundOn");
    window.m_spDisableVoice = kit::Art("SoundOff");
    window.m_spEnableShake = kit::Art("Vibration");
    window.m_spDisableShake = kit::Art("VibrationOff");

    constexpr Vec2 kSize{420, 100};
    // With all three buttons shown the column is 3 * 100 + 2 * 20 = 340 tall and reaches down to
    // -310, just inside the card's edge at -330.
    SceneObject& buttons = kit::Column(card, "Buttons", {0, -140}, 20);
    window.m_btnAd = kit::Button(buttons, "BuyNoAds", "REMOVE ADS", kit::Gold, {}, kSize, "NoAds");
    // Hidden at first, but created in its place between the others, so showing it needs no
    // reordering.
    window.m_btnRestorePurchase = kit::Hidden(kit::Button(buttons, "Restore", "RESTORE", kit::Quiet, {}, kSize));
    window.m_btnPolicy = kit::Button(buttons, "Policy", "PRIVACY POLICY", kit::Quiet, {}, kSize);
}

}  // namespace yard
