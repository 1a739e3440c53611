/*
 * Maps each window name to the path of its template and loads templates on demand. A request looks
 * in the cache first, then finds the path and loads it, and a loaded template is kept for later
 * requests. Both kinds of failure are logged as warnings and give null, which the caller has to
 * expect.
 */
#include "shell/windows/WindowAssetMgr.h"

#include "core/helpers/EnumName.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace yard {

WindowAssetMgr::WindowAssetMgr() {
    using enum WindowAssetName;
    // The names on the left are enumerators, even where a window class is called the same. Several
    // may share one template: the level-up windows of the ball, hex and billiards games all use
    // `GameLevelUpUI`. A name left out here cannot be loaded.
    m_dicWindowAssetData = {
        {LoadingUI, "Common/UI/Prefab/LoadingUI"},
        {Console, "Common/UI/Prefab/panel_console"},
        {RemoveAdsUI, "Common/UI/Prefab/RemoveAdsUI"},
        {ConfirmUI, "Common/UI/Prefab/ConfirmUI"},
        {AdTipUI, "Common/UI/Prefab/AdTipUI"},
        {SkinShopUI, "Common/UI/Prefab/SkinShopUI"},
        {BuyNewSkinUI, "Common/UI/Prefab/BuyNewSkinUI"},
        {LackDiamondUI, "Common/UI/Prefab/LackDiamondUI"},
        {BallUI, "2048Ball/UI/Prefab/BallUI"},
        {MessageBoxUI, "2048Ball/UI/Prefab/MessageBoxUI"},
        {BallGameOverUI, "Common/UI/Prefab/GameOverUI"},
        {BallGameLevelUpUI, "Common/UI/Prefab/GameLevelUpUI"},
        {ClearBallUI, "Common/UI/Prefab/GameClearUI"},
        {GuideUI, "2048Ball/UI/Prefab/GuideUI"},
        {SettingUI, "2048Ball/UI/Prefab/SettingUI"},
        {Ball2048PlaneGuideUI, "2048Ball/UI/Prefab/Ball2048PlaneGuideUI"},
        {BuildingMainUI, "Building/UI/panel_building_main"},
        {BuildingListPanel, "Building/UI/panel_buildinglist"},
        {BuildingHostingPanel, "Building/UI/panel_hostingBuilding"},
        {BuildingPlayerLvUpPanel, "Building/UI/panel_playerLevelUp"},
        {BuildingShortBuffPanel, "Building/UI/panel_shortBuff"},
        {BuildingMoreCoinsPanelAds, "Building/UI/panel_moreCoinsAds"},
        {BuildingMoreCoinsPanelEnterGame, "Building/UI/panel_moreCoinsEnterGame"},
        {BuildingGamesPanel, "Common/UI/Prefab/MainUI"},
        {HexUI, "2048Hex/UI/HexUI"},
        {HexGameLevelUpUI, "Common/UI/Prefab/GameLevelUpUI"},
        {HexGameOverUI, "Common/UI/Prefab/GameOverUI"},
        {HexClearUI, "Common/UI/Prefab/GameClearUI"},
        {HexGuideUI, "2048Hex/UI/HexPlaneGuideUI"},
        {HexFirstEnterGuideUI, "2048Hex/UI/HexFirstEnterGuideUI"},
        {HexSpawnGuideUI, "2048Hex/UI/HexSpawnGuideUI"},
        {HexPlaneAdPopUI, "2048Hex/UI/HexPlaneAdPopUI"},
        {WheelFortuneUIPanel, "WheelFortune/UI/Prefab/panel_wheelFortuneUI"},
        {WheelFortuneRewardPanel, "WheelFortune/UI/Prefab/panel_wheelFortuneReward"},
        {BilliardsGameLevelUpUI, "Common/UI/Prefab/GameLevelUpUI"},
        {BilliardsGameOverUI, "Common/UI/Prefab/GameOverUI"},
        {BilliardsClearUI, "Common/UI/Prefab/GameClearUI"},
        {BilliardsBallUI, "Billiards/UI/BilliardsBallUI"},
        {NoviceGiftUI, "Common/UI/Prefab/NoviceGiftUI"},
        {ShopUI, "Common/UI/Prefab/ShopUI"},
        {ConfirmRewardUI, "Common/UI/Prefab/ConfirmRewardUI"},
        {SaveNoticeUI, "Common/UI/Prefab/SaveNoticeUI"},
    };
}

TemplatePtr WindowAssetMgr::GetWindowAsset(WindowAssetName name) {
    // The cache goes by name and not by path, so two names that share a template each make their
    // own first request to `Resources`.
    if (const auto cached = m_dicWindowAsset.find(name); cached != m_dicWindowAsset.end()) return cached->second;
    const auto path = m_dicWindowAssetData.find(name);
    // The name has no entry in the table; the warning says that its resource path is missing.
    if (path == m_dicWindowAssetData.end()) {
        Log::Warning("{}缺少资源路径信息", EnumName(name));
        return nullptr;
    }
    const TemplatePtr asset = Resources::Load<Template>(path->second);
    // The path is known but nothing was loaded from it. The failure is not cached, so the next
    // request for this name tries to load again.
    if (!asset) {
        Log::Warning("{}prefab is null", EnumName(name));
        return nullptr;
    }
    // Stores the template and returns it in one step; only a template that did load gets this far,
    // so the cache holds no nulls.
    return m_dicWindowAsset[name] = asset;
}

}  // namespace yard
