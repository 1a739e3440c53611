/*
 * Offers an amount of coins from MoreCoinsCalculator in return for a rewarded video. OnEnter shows
 * the amount, OnFrame keeps the claim button in step with the video, and OnBtnClaim pays out from
 * the ad's callback.
 */
#include "building/ui/MoreCoinsPanel.h"

#include "building/economy/MoreCoinsCalculator.h"
#include "core/helpers/Util.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "platform/IronSourceSDKMgr.h"

namespace yard {

void MoreCoinsPanel::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    btnClaim->onClick.Connect(*this, &MoreCoinsPanel::OnBtnClaim);
    btnNoThanks->onClick.Connect(*this, &MoreCoinsPanel::OnBtnNoThanks);
    // The claim button follows the video's readiness every frame.
    m_adLockedButtons = {btnNoThanks};
}

void MoreCoinsPanel::OnEnter() {
    BuildingCoinWindow::OnEnter();
    textGold->SetText(Util::ConverteInt2LargeNumString(MoreCoinsCalculator::instance().GetGoldValue()));
}

void MoreCoinsPanel::OnFrame() {
    const bool isReady = IronSourceSDKMgr::instance().isRewardedVideoAvailable() && !m_isWaitingForAd;
    // The optional is empty at first and so equals neither true nor false: the first frame sets
    // the button, later ones only on a change.
    if (m_isClaimShownReady == isReady) return;
    m_isClaimShownReady = isReady;
    Util::SetButtonActive(*btnClaim, isReady);
}

void MoreCoinsPanel::OnBtnClaim() {
    if (_IsBusy()) return;
    _WaitForAd(true);
    IronSourceSDKMgr::instance().ShowRewardVideo(IronSourceSDKMgr::RewardVideo_MoreCoins, *this, [this](bool isEarned) {
        _WaitForAd(false);
        // Without the reward nothing is paid and the window stays open, for another try or a
        // refusal.
        if (!isEarned) return;
        MoreCoinsCalculator::instance().ClaimGold();
        _FlyCoins();
    });
}

void MoreCoinsPanel::OnBtnNoThanks() {
    if (_IsBusy()) return;
    Close();
}

}  // namespace yard
