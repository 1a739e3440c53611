/*
 * Pays out a level-up, at the plain amount or at five times that for an earned video. Both claims
 * end in _LevelUp, which raises the level and starts the coins flying; the end of the flight calls
 * OnBtnClose through _OnFlightOver. The level and the coins on show are read in OnEnter, before
 * the level changes.
 */
#include "building/ui/PlayerLvUpPanel.h"

#include <string>

#include "building/economy/PlayerLvManager.h"
#include "building/save/BuildingGuideManager.h"
#include "core/helpers/Util.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"

namespace yard {
namespace {

constexpr int kVideoMultiple = 5;

}  // namespace

void PlayerLvUpPanel::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    btnClaim->onClick.Connect(*this, &PlayerLvUpPanel::OnBtnGet);
    btnAdClaim->onClick.Connect(*this, &PlayerLvUpPanel::OnBtnADClaim);
    m_adLockedButtons = {btnClaim, btnAdClaim};
}

void PlayerLvUpPanel::OnEnter() {
    BuildingCoinWindow::OnEnter();
    const PlayerLvManager& player = PlayerLvManager::instance();
    textGold->SetText(Util::ConverteInt2LargeNumString(player.GetCurrentLvGold()));
    // The level has not risen yet, so at level 3 the star shows 4.
    textLevel->SetText(std::to_string(player.curPlayerLv() + 1));
    // The first level-up is the guide's, and has the plain claim only.
    btnAdClaim->Object().SetActive(player.curPlayerLv() != 1);
}

void PlayerLvUpPanel::OnBtnGet() {
    if (_IsBusy()) return;
    BISDKMgr::instance().TraceEvent(BIEventType::BuildViewLevelup, {std::string("TapLevelUpClaim")});
    if (!PlayerLvManager::instance().HasLevelupInterstitial(PlayerLvManager::instance().curPlayerLv())) {
        return _LevelUp(1);
    }
    _WaitForAd(true);
    // The ad's result is ignored: the interstitial is no condition of the claim, and the level
    // rises by the plain amount whatever is reported.
    IronSourceSDKMgr::instance().ShowInterstitialAd(IronSourceSDKMgr::InterstitialAd_BuildLevelUp, *this, [this](bool) {
        _WaitForAd(false);
        _LevelUp(1);
    });
}

void PlayerLvUpPanel::OnBtnADClaim() {
    if (_IsBusy()) return;
    BISDKMgr::instance().TraceEvent(BIEventType::BuildViewLevelup, {std::string("TapLevelUpVideo")});
    _WaitForAd(true);
    IronSourceSDKMgr::instance().ShowRewardVideo(IronSourceSDKMgr::RewardVideo_BuildLevelUp, *this,
                                                 [this](bool isEarned) {
                                                     _WaitForAd(false);
                                                     // A video that earns nothing still levels the player
                                                     // up, with a multiple of 1 instead of 5.
                                                     _LevelUp(isEarned ? kVideoMultiple : 1);
                                                 });
}

void PlayerLvUpPanel::_LevelUp(int multiple) {
    PlayerLvManager::instance().LevelUp(multiple);
    _FlyCoins();
}

void PlayerLvUpPanel::OnBtnClose() {
    BuildingGuideManager& guide = BuildingGuideManager::instance();
    // Guide4BuildingMainUI::Hide leaves this step set. Clearing it here ends it, so a later
    // level-up is not traced as the guide's.
    if (guide.currentActiveGuide == BuildingGuideDefine::playerlvUp) {
        BISDKMgr::instance().TraceEvent(BIEventType::Guide_ClickClaim);
        guide.currentActiveGuide = BuildingGuideDefine::none;
    }
    Close();
}

}  // namespace yard
