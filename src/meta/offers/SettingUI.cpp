/*
 * Lets each switch change its stored setting and then redraws it from the store, so that the
 * picture follows the data and not the tap. The first frame wires the buttons and draws the state
 * of each setting. Purchase and restore answer through callbacks, which hold a `Ref` to the window
 * and test it before use, as the player may have closed the settings by then.
 */
#include "meta/offers/SettingUI.h"

#include "engine/system/Browser.h"
#include "engine/system/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "meta/shop/Purchases.h"
#include "platform/BISDKMgr.h"
#include "platform/PaySDKMgr.h"
#include "shell/widgets/TipUIMgr.h"

namespace yard {
namespace {

constexpr char kPageNotOpened[] = "The page could not be opened";

}  // namespace

void SettingUI::OnFirstFrame() {
    m_btnShake->onClick.Connect(*this, &SettingUI::OnBtnShake);
    m_btnVoice->onClick.Connect(*this, &SettingUI::OnBtnVoice);
    m_btnAd->onClick.Connect(*this, &SettingUI::OnBtnAd);
    m_btnExit->onClick.Connect(*this, &SettingUI::OnBtnExit);
    m_btnRestorePurchase->onClick.Connect(*this, &SettingUI::OnBtnRestorePurchase);
    m_btnPolicy->onClick.Connect(*this, &SettingUI::OnBtnPolicy);
    UpdateShakeState();
    UpdateVoiceState();
    UpdateAdState();
}

void SettingUI::OnBtnShake() {
    GlobalGameData& data = GameDataMgr::instance().gameData();
    // The stored flag forbids shaking, so 0 means that it is on. Any other value counts as off and
    // goes back to 0.
    data.setForbidShake(data.forbidShake() == 0 ? 1 : 0);
    UpdateShakeState();
}

void SettingUI::OnBtnVoice() {
    GameDataMgr::instance().SetPlayVoiceEnable(!GameDataMgr::instance().CanPlayVoice());
    UpdateVoiceState();
}

void SettingUI::OnBtnAd() {
    BISDKMgr::instance().TraceEvent(BIEventType::TapAdFreeUI, {false});
    // Reads the flag and clears it in one step: the first tap gets true and goes on, while a
    // second one before the purchase has answered gets false and stops here. Both taps have been
    // traced by then.
    if (!std::exchange(_canTouchAdBtn, false)) return;
    BuyAdFree(false, [window = Ref<SettingUI>(this)] {
        if (!window) return;
        // Without this the button would ignore every later tap in this window, also after a
        // purchase that failed.
        window->_canTouchAdBtn = true;
        window->UpdateAdState();
    });
}

void SettingUI::OnBtnRestorePurchase() {
    PaySDKMgr::instance().Restore([window = Ref<SettingUI>(this)](bool, int) {
        // The result is not looked at, because `UpdateAdState` asks the game data afresh either
        // way.
        if (window) window->UpdateAdState();
    });
}

void SettingUI::OnBtnPolicy() {
    Browser::Open(Settings::Get("privacyPage"), [] { TipUIMgr::instance().SetTipText(kPageNotOpened); });
}

void SettingUI::UpdateShakeState() {
    _ShowSwitch(*m_btnShake, GameDataMgr::instance().gameData().forbidShake() == 0, m_spEnableShake, m_spDisableShake);
}

void SettingUI::UpdateVoiceState() {
    _ShowSwitch(*m_btnVoice, GameDataMgr::instance().CanPlayVoice(), m_spEnableVoice, m_spDisableVoice);
}

void SettingUI::UpdateAdState() {
    // The option can be bought only as long as ads may still play for this player.
    m_btnAd->SetInteractable(GameDataMgr::instance().CanPlayAd());
    m_btnRestorePurchase->Object().SetActive(false);
}

void SettingUI::_ShowSwitch(const Button& button, bool isOn, const SpritePtr& on, const SpritePtr& off) const {
    // The image on the button itself is the background, and the one on its first child is the
    // icon. A layout that puts another child first would break the icon.
    button.Object().Get<Image>()->SetSprite(isOn ? m_spEnableBg : m_spDisableBg);
    button.Object().Child(0).Get<Image>()->SetSprite(isOn ? on : off);
}

}  // namespace yard
