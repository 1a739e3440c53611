/*
 * Shows the level-up reward and leads either claim to its payment. The video button raises the
 * reward once the video has been earned; the plain one first passes through whatever
 * `LevelUpOffers` picks. Both end in `LvUpCallbak`, which pays and sends the coins flying, and the
 * window closes when they have landed. Leaving the window or quitting the game calls `_Pay`
 * directly, without the animation.
 */
#include "meta/results/GameLevelUpUI.h"

#include "core/events/GameEventMgr.h"
#include "core/helpers/Saturate.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "meta/offers/ActivityCaster.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr float kPlainClaimDelay = 4;

void TraceOffer(TriggerEventType offer) {
    BISDKMgr::instance().TraceEvent(BIEventType::PushPopWindows, {static_cast<int>(offer)});
}

}  // namespace

// The reward is reckoned, and promised, in the frame that raised the level: a kill can then part them only with the
// level's own record.
void GameLevelUpUI::Init(WindowAssetName name, const Args& param) {
    RewardWindow::Init(name, param);
    // Comes before `InitUI`, which reads the level and the reward from the same rules.
    m_rules->OnLevelUpOpened();
    InitUI();
}

void GameLevelUpUI::OnFirstFrame() {
    m_btnClaimx2->onClick.Connect(*this, &GameLevelUpUI::OnBtnClaimX2);
    m_btnClaim->onClick.Connect(*this, &GameLevelUpUI::OnBtnClaim);
    m_btnClaim->Object().SetActive(false);
    // Counted on real time, so that the plain claim comes also while time stands still under the window.
    Tweens::Value(*this, 0.0f, 1.0f, kPlainClaimDelay, [](float) {}).UseRealTime().OnComplete([this] {
        // The tween above changes nothing and serves only as a timer of `kPlainClaimDelay`
        // seconds.
        StartClaimAnim(*m_btnClaimx2);
        ShowCancelButton();
    });
    GameEventMgr::instance().AttachEvent(GameEventType::ShowLevelUpFly, {this, &GameLevelUpUI::LvUpFly});
}

void GameLevelUpUI::InitUI() {
    m_txtLevel->SetText(std::to_string(m_rules->Level()));
    _SetReward(m_rules->LevelUpReward());
}

void GameLevelUpUI::ShowCancelButton() {
    RevealButton(*m_btnClaim);
}

void GameLevelUpUI::OnResume() {
    Log::Info("resume!~");
    RewardWindow::OnResume();
    // Closing the ad-free window fires no `ShowLevelUpFly` of its own, so the return to this
    // window is what carries the claim on after that offer.
    LvUpFly();
}

void GameLevelUpUI::OnExit() {
    _Pay();
    RewardWindow::OnExit();
}

// Both buttons go dead together on either claim, so that the two cannot be mixed. Only a video
// that was not earned brings them back.
void GameLevelUpUI::_SetButtonsLive(bool areLive) {
    m_btnClaimx2->SetInteractable(areLive);
    m_btnClaim->SetInteractable(areLive);
}

void GameLevelUpUI::OnBtnClaimX2() {
    _SetButtonsLive(false);
    ClaimX2();
    PlayRewardVideoAd();
}

void GameLevelUpUI::OnBtnClaim() {
    _SetButtonsLive(false);
    Claim();
    TriggerEvent(LevelUpOffers::TriggerLvUpEvent());
}

void GameLevelUpUI::PlayRewardVideoAd() {
    IronSourceSDKMgr::instance().ShowRewardVideo(m_rules->names.RewardVideo_LevelUp, *this, [this](bool isEarned) {
        // Nothing has been paid yet, so the player may try the video again or take the plain
        // reward.
        if (!isEarned) return _SetButtonsLive(true);
        // The raise has to come before the payment below. It saturates, so a very large reward
        // stops at the limit and does not overflow.
        _SetReward(Saturate::Multiply(m_rewardCoin, kLevelUpVideoFactor));
        LvUpCallbak();
    });
}

void GameLevelUpUI::TriggerEvent(TriggerEventType offer) {
    switch (offer) {
        case TriggerEventType::NoviceGift: return _OfferGift();
        case TriggerEventType::NoAds: return _OfferRemoveAds();
        case TriggerEventType::InterstitialAd: PlayIntersistitialAd(); return TraceOffer(offer);
        // With no offer to make, the plain reward is paid straight away.
        default: return LvUpCallbak();
    }
}

void GameLevelUpUI::_OfferGift() {
    ActivityCaster& gift = *GameDataMgr::instance().activityCaster;
    // A gift that is already running or bought is not offered again, and the reward is paid at
    // once.
    if (gift.CurNGState != NoviceGiftState::UnActive) return LvUpCallbak();
    TraceOffer(TriggerEventType::NoviceGift);
    if (!_OpenOffer(WindowAssetName::NoviceGiftUI)) return;
    // Reached only when the window has opened. Otherwise the offer's time would start to run
    // without the player having seen it.
    gift.SaveNoviceGiftState(NoviceGiftState::Active);
}

void GameLevelUpUI::_OfferRemoveAds() {
    if (_OpenOffer(WindowAssetName::RemoveAdsUI)) TraceOffer(TriggerEventType::NoAds);
}

bool GameLevelUpUI::_OpenOffer(WindowAssetName window) {
    // Tells `LvUpFly` that the next return to this window means a finished offer. Without the
    // flag, a resume after some unrelated window would claim for the player.
    m_isAwaitingOffer = true;
    if (WindowMgr::instance().OpenUI(window)) return true;
    LvUpCallbak();
    return false;
}

void GameLevelUpUI::PlayIntersistitialAd() {
    if (!m_rules->AllowsInterstitial()) return LvUpCallbak();
    // The result of the ad is ignored: the reward is paid whether or not it was shown.
    IronSourceSDKMgr::instance().ShowInterstitialAd(m_rules->names.InterstitialAd_LevelUp, *this,
                                                    [this](bool) { LvUpCallbak(); });
}

void GameLevelUpUI::LvUpFly() {
    if (m_isAwaitingOffer) LvUpCallbak();
}

void GameLevelUpUI::LvUpCallbak() {
    // One reward can lead here more than once, since both the gift window's event and the resume
    // call `LvUpFly`. The answer of `_Pay` decides whether the coins fly.
    if (_Pay()) PlayCoinFlyAnim();
}

void GameLevelUpUI::CoinFlyAnimEnd() {
    RewardWindow::CoinFlyAnimEnd();
    m_rules->UpdateUIEvent();
    Close();
}

}  // namespace yard
