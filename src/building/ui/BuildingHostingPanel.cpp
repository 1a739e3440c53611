/*
 * Shows the coins earned while away and pays them once, through one of two buttons. Init works out
 * the sum from the opening arguments, OnEnter displays it, and both buttons end in _Pay. From
 * there the base class flies the coins and closes the window.
 */
#include "building/ui/BuildingHostingPanel.h"

#include "building/BuildingManager.h"
#include "building/economy/GlobalOperater.h"
#include "building/economy/GoldEarningLvManager.h"
#include "building/ui/BuildListPanelHelper.h"
#include "core/helpers/Saturate.h"
#include "core/helpers/Util.h"
#include "core/ui/UIResourcesManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/tables/Configs.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"

namespace yard {
namespace {

constexpr int kVideoMultiple = 3;

}  // namespace

void BuildingHostingPanel::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    // Argument 0 is the amount of work to be paid for and argument 1 tells whether the building
    // was finished. Missing ones count as 0 and false.
    goldAdd = GoldEarningLvManager::instance().GetEarningGold(param.GetOr(0, 0));
    isFinished = param.GetOr(1, false);
    btnGet->onClick.Connect(*this, &BuildingHostingPanel::OnBtnGet);
    btnClaim->onClick.Connect(*this, &BuildingHostingPanel::OnBtnClaim);
    // While a video is awaited both buttons are locked, so the plain sum cannot be taken as well.
    m_adLockedButtons = {btnGet, btnClaim};
}

void BuildingHostingPanel::OnEnter() {
    BuildingCoinWindow::OnEnter();
    const int current = BuildingManager::instance().currentBuildingID();
    progressRoot->SetActive(!isFinished);
    finishRoot->SetActive(isFinished);
    if (isFinished) {
        const BuildingConfig* row = BuildingConfigManager::instance().GetConfig(current);
        buildingIcon->SetSprite(
            row ? UIResourcesManager::instance().LoadSprite(row->icon, BuildListPanelHelper::IconAtlas) : nullptr);
        // Hidden when there is no row or no sprite, rather than shown as an empty image.
        buildingIcon->Object().SetActive(buildingIcon->GetSprite() != nullptr);
    } else {
        const float built = BuildingManager::instance().GetBuildingBuildAmount(current);
        imgProgress->SetFillAmount(built);
        // The cast cuts off the fraction: 0.756 shows as 75%, and 100% needs a full 1.
        textProgress->SetText(fmt::format("{0}%", static_cast<int>(built * 100)));
    }
    textGold->SetText(Util::ConverteInt2LargeNumString(goldAdd));
}

void BuildingHostingPanel::OnExit() {
    if (buildingIcon->GetSprite()) {
        // The sprite goes back under the atlas name it was loaded with, and is then cleared so
        // that the image does not keep a recycled one.
        UIResourcesManager::instance().RecycleSprite(buildingIcon->GetSprite(), BuildListPanelHelper::IconAtlas);
        buildingIcon->SetSprite(nullptr);
    }
    BaseWindow::OnExit();
}

void BuildingHostingPanel::OnBtnGet() {
    if (_IsBusy()) return;
    BISDKMgr::instance().TraceEvent(BIEventType::BuildViewWelcomeBack, {std::string("TapWelcomeBackClaim")});
    _Pay(goldAdd);
}

void BuildingHostingPanel::OnBtnClaim() {
    if (_IsBusy()) return;
    BISDKMgr::instance().TraceEvent(BIEventType::BuildViewWelcomeBack, {std::string("TapWelcomeBackVideo")});
    _WaitForAd(true);
    IronSourceSDKMgr::instance().ShowRewardVideo(
        IronSourceSDKMgr::RewardVideo_BuildDoubleCoin, *this, [this](bool isEarned) {
            // Unlocked first; _Pay then starts the coin flight, which keeps the window busy. A
            // video that was not earned still pays the plain sum: with 200 coins the player gets
            // 600 or 200.
            _WaitForAd(false);
            _Pay(isEarned ? Saturate::Multiply(goldAdd, kVideoMultiple) : goldAdd);
        });
}

void BuildingHostingPanel::_Pay(int coins) {
    // Added before the flight, which ends at once and closes the window if the top bar is not
    // shown.
    GlobalOperater::AddCoin(coins);
    _FlyCoins();
}

}  // namespace yard
