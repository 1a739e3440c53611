// The level-up reward of every merge game: tripled for a video, or plain with an offer on the way.
#pragma once

#include "meta/results/LevelUpOffers.h"
#include "meta/results/RewardWindow.h"

namespace yard {

class GameLevelUpUI : public RewardWindow {
public:
    using TriggerEventType = yard::TriggerEventType;
    using RewardWindow::RewardWindow;

    void Init(WindowAssetName name, const Args& param) override;
    void OnResume() override;
    /// A reward that has not been claimed is paid all the same.
    void OnExit() override;

    void OnBtnClaimX2();
    void OnBtnClaim();

    Wired<Text> m_txtLevel;
    Wired<Button> m_btnClaimx2;
    Wired<Button> m_btnClaim;

private:
    void OnFirstFrame() override;
    void OnAppQuit() override { _Pay(); }

    void InitUI();
    /// The plain claim, held back at first.
    void ShowCancelButton();
    void ClaimX2() { m_rules->TraceLevelUpClaim("ClaimVideo"); }
    void Claim() { m_rules->TraceLevelUpClaim("Claim"); }

    void _SetButtonsLive(bool areLive);
    void PlayRewardVideoAd();
    void TriggerEvent(TriggerEventType offer);
    void _OfferGift();
    void _OfferRemoveAds();
    /// False when the offer's window cannot open; the reward is then paid at once.
    bool _OpenOffer(WindowAssetName window);
    void PlayIntersistitialAd();
    /// An offer's window has closed.
    void LvUpFly();
    void LvUpCallbak();
    void CoinFlyAnimEnd() override;

    /// Other windows come and go over this one too, and must not claim for the player.
    bool m_isAwaitingOffer = false;
};

}  // namespace yard
