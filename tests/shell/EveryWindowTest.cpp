// Every window of `WindowAssetName` opens in the activity it belongs to, on the layer its closing asks for, and
// closes again, without a logged error.
#include <gmock/gmock.h>

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/helpers/EnumName.h"
#include "core/helpers/OrderedMap.h"
#include "engine/system/Files.h"
#include "gamedata/tables/Configs.h"
#include "meta/wheel/WheelFortuneData.h"
#include "meta/wheel/WheelFortuneMgr.h"
#include "shell/windows/WindowMgr.h"
#include "support/BilliardsGame.h"
#include "support/BuildingGame.h"
#include "support/HexGame.h"

namespace yard {
namespace {

using enum WindowAssetName;

/// The windows that are closed by their name, and so stand in the list beside the stack. The hexagon game's plane
/// guide closes itself and hides under what is stacked over it, which only a stacked window is told of.
bool IsClosedByName(WindowAssetName window) {
    return window == LoadingUI || window == Console || window == NoviceGiftUI;
}

struct Opening {
    WindowAssetName window;
    /// Sets up what its opener sets up first, and answers what the opener passes it.
    std::function<Args()> prepare = [] { return Args(); };
};

/// Opens each window in turn, looks at it a second later, and closes it. Answers what went wrong.
std::vector<std::string> OpenAndClose(Game& game, const std::vector<Opening>& openings) {
    std::vector<std::string> faults;
    WindowMgr& windows = WindowMgr::instance();
    std::size_t seenErrors = game.Errors().size();
    for (const Opening& opening : openings) {
        const std::string name = EnumName(opening.window);
        const Ref<BaseWindow> window = windows.OpenUI(opening.window, opening.prepare());
        game.Wait(1);
        if (!window) {
            faults.push_back(name + " did not open or did not stay open");
            continue;
        }
        const WindowType type = window->windowType();
        const bool isListed = type == WindowType::Loading || type == WindowType::Top;
        if (isListed != IsClosedByName(opening.window)) faults.push_back(name + " is on the wrong layer");
        if (isListed) {
            windows.CloseUI(opening.window);
        } else {
            window->Close();
        }
        game.Wait(1);
        if (window) faults.push_back(name + " outlived its closing");
        if (const std::string errors = game.Errors(); errors.size() > seenErrors) {
            faults.push_back(name + ": " + errors.substr(seenErrors));
            seenErrors = errors.size();
        }
    }
    return faults;
}

TEST(EveryWindowTest, EachOpensInItsActivityAndClosesWithoutAnError) {
    const auto anySkin = [] { return Args(SkinConfigManager::instance().Rows().front()); };
    const auto aGift = [] { return Args(OrderedMap<int, int>{{10001, 50}}); };
    const auto notByThePlayer = [] { return Args(false); };
    const auto aSpinWon = [] {
        WheelFortuneData::Instance().WheelfortuneConfigSelect =
            WheelFortuneMgr::Instance().GetWheelFortuneCfg_OneTime(false);
        return Args();
    };
    const auto aSaveTrouble = [] {
        return Args(Files::SaveTrouble{"/home/player/.local/share/mergeyard/save.db", "permission denied"});
    };
    std::vector<WindowAssetName> opened;
    const auto run = [&](Game& game, const std::vector<Opening>& openings) {
        EXPECT_THAT(OpenAndClose(game, openings), testing::IsEmpty());
        for (const Opening& opening : openings) opened.push_back(opening.window);
    };
    {
        Game game;
        game.WaitUntilLoaded();
        run(game, {{LoadingUI},
                   {Console},
                   {RemoveAdsUI, notByThePlayer},
                   {ConfirmUI},
                   {AdTipUI},
                   {SkinShopUI},
                   {BuyNewSkinUI, anySkin},
                   {LackDiamondUI},
                   {BallUI},
                   {MessageBoxUI},
                   {BallGameOverUI},
                   {BallGameLevelUpUI},
                   {ClearBallUI},
                   {GuideUI},
                   {SettingUI},
                   {Ball2048PlaneGuideUI},
                   {BuildingGamesPanel},
                   {WheelFortuneUIPanel, notByThePlayer},
                   {WheelFortuneRewardPanel, aSpinWon},
                   {NoviceGiftUI},
                   {ShopUI},
                   {ConfirmRewardUI, aGift},
                   {SaveNoticeUI, aSaveTrouble}});
    }
    {
        HexGame game;
        game.WaitUntilLoaded();
        run(game, {{HexUI},
                   {HexGameLevelUpUI},
                   {HexGameOverUI},
                   {HexClearUI},
                   {HexGuideUI},
                   {HexFirstEnterGuideUI},
                   {HexSpawnGuideUI},
                   {HexPlaneAdPopUI}});
    }
    {
        BilliardsGame game;
        game.WaitUntilLoaded();
        run(game, {{BilliardsGameLevelUpUI}, {BilliardsGameOverUI}, {BilliardsClearUI}, {BilliardsBallUI}});
    }
    {
        BuildingGame game;
        game.WaitUntilEntered();
        run(game, {{BuildingMainUI},
                   {BuildingListPanel},
                   {BuildingHostingPanel, [] { return Args(1, false); }},
                   {BuildingPlayerLvUpPanel},
                   {BuildingShortBuffPanel, [] { return Args(0); }},
                   {BuildingMoreCoinsPanelAds},
                   {BuildingMoreCoinsPanelEnterGame}});
    }

    std::vector<WindowAssetName> every;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<WindowAssetName>>([&](auto each) {
        if (each.value != None) every.push_back(each.value);
    });
    EXPECT_EQ(every.size(), 42u);
    EXPECT_THAT(opened, testing::UnorderedElementsAreArray(every));
}

}  // namespace
}  // namespace yard
