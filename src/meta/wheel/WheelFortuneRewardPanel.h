// Reveals the prize of a spin, applies a waiting multiplier before the player's eyes, and pays once.
#pragma once

#include "meta/wheel/WheelFortuneItem.h"
#include "meta/wheel/WheelFortuneMgr.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class Animator;
class GoldParticleSystem;
class Text;

class WheelFortuneRewardPanel : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void Init(WindowAssetName name, const Args& param) override;
    void OnEnter() override;
    void OnExit() override;

    void SetPanelInfo();
    void UpdateBtnStatus();
    void ShowBtnNoAds() { gBtnNoAds->SetActive(true); }
    void Appear_01_MultipleTimesTicket();
    void Appear_02_Text();
    void Appear_03_BtnClaim();

    void OnClickClaim();
    void OnClickClose();
    void OnClickAds();
    void OnSuccessVideoAds();
    /// For the event at the end of the window's closing animation.
    void OnSuccessVideoAdsAni() { ReceiveAward(); }
    void ReceiveAward();
    void Do_GoldGfx(int realItemNum);
    void OnFinishGoldGfx();
    void To_ClosePanel() { Close(); }
    void SetActiveMask(bool isActive);
    static std::int64_t GetLvGoldNum() { return WheelFortuneItem::GetLvGoldNum(); }

    Wired<Animator> windowAni;

private:
    void OnFirstFrame() override;
    bool _IsMultiplier() const { return m_reward.m_Type == Item::MultipleTimesTicket; }
    int _MultipliedCount() const;
    /// False when the prize has been paid already.
    bool _Pay();

    Ref<Image> imageItemIcon;
    Ref<Text> textItemInfo;
    Ref<Text> textItemIntr;
    Ref<SceneObject> gMultipleTimesTicket;
    Ref<Text> textMultipleTimesTicket;
    Ref<Text> textBtnAd;
    Ref<SceneObject> gAreaBtn;
    Ref<SceneObject> gBtnClaim;
    Ref<SceneObject> gBtnAds;
    Ref<SceneObject> gBtnClose;
    Ref<SceneObject> gBtnNoAds;
    Ref<GoldParticleSystem> goldGfx;
    PrizeIcon m_icon;
    Item::ComItem m_reward;
    bool m_hasWatchedVideo = false;
    bool m_isPaid = false;
};

}  // namespace yard
