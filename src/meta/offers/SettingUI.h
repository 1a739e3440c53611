// The settings: vibration, sound, the ad-free option and the privacy page.
#pragma once

#include "engine/render/Sprite.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;

/// Each switch is a button with an image of its own and another on its first child.
class SettingUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void OnBtnShake();
    void OnBtnVoice();
    void OnBtnAd();
    void OnBtnRestorePurchase();
    void OnBtnPolicy();
    void OnBtnExit() { Close(); }
    void UpdateShakeState();
    void UpdateVoiceState();
    void UpdateAdState();

    Wired<Button> m_btnShake;
    Wired<Button> m_btnVoice;
    Wired<Button> m_btnAd;
    Wired<Button> m_btnRestorePurchase;
    Wired<Button> m_btnPolicy;
    Wired<Button> m_btnExit;
    SpritePtr m_spEnableBg;
    SpritePtr m_spDisableBg;
    SpritePtr m_spEnableShake;
    SpritePtr m_spDisableShake;
    SpritePtr m_spEnableVoice;
    SpritePtr m_spDisableVoice;

private:
    void OnFirstFrame() override;
    void _ShowSwitch(const Button& button, bool isOn, const SpritePtr& on, const SpritePtr& off) const;

    bool _canTouchAdBtn = true;
};

}  // namespace yard
