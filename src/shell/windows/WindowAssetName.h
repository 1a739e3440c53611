// The name of every screen and dialog.
#pragma once

#include <boost/describe/enum.hpp>

namespace yard {

// Names the windows for opening, finding and closing them; the Boost.Describe macro also makes the
// enumerators known at run time, so that code can go from a value to its text. None stands for no
// window: it is what WindowMgr reports as the top of an empty stack.
BOOST_DEFINE_ENUM_CLASS(WindowAssetName, None, LoadingUI, Console, RemoveAdsUI, ConfirmUI, AdTipUI, SkinShopUI,
                        BuyNewSkinUI, LackDiamondUI, BallUI, MessageBoxUI, BallGameOverUI, BallGameLevelUpUI,
                        ClearBallUI, GuideUI, SettingUI, Ball2048PlaneGuideUI, BuildingMainUI, BuildingListPanel,
                        BuildingHostingPanel, BuildingPlayerLvUpPanel, BuildingShortBuffPanel,
                        BuildingMoreCoinsPanelAds, BuildingMoreCoinsPanelEnterGame, BuildingGamesPanel, HexUI,
                        HexGameLevelUpUI, HexGameOverUI, HexClearUI, HexGuideUI, HexFirstEnterGuideUI, HexSpawnGuideUI,
                        HexPlaneAdPopUI, WheelFortuneUIPanel, WheelFortuneRewardPanel, BilliardsGameLevelUpUI,
                        BilliardsGameOverUI, BilliardsClearUI, BilliardsBallUI, NoviceGiftUI, ShopUI, ConfirmRewardUI,
                        SaveNoticeUI)

}  // namespace yard
