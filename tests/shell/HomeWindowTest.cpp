/*
 * Opens the `BuildingGamesPanel` window in a running game and checks what it shows, where its
 * buttons lead and how its layout fits several screen shapes. Each test has a `Game` of its own,
 * and loading has to finish before `WindowMgr` is asked for the window. Frames or seconds then
 * pass before anything is measured or tapped. The tests of behaviour go through the game's
 * scripted taps, while the two shape tests read the positions of the window's parts directly.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "engine/scene/Scenes.h"
#include "engine/system/Prefs.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "shell/windows/MainUI.h"
#include "shell/windows/WindowMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

using Window = WindowAssetName;

struct HomeWindowTest : testing::Test {
    // Empties the window stack first, so the panel does not open over whatever the start-up left
    // there. Preferences that a test wants shown are set before this call.
    MainUI& Open() {
        game.WaitUntilLoaded();
        while (WindowMgr::instance().GetStackTopWindow() != Window::None) WindowMgr::instance().CloseStackUI();
        MainUI& home = *WindowMgr::instance().OpenUI<MainUI>(Window::BuildingGamesPanel);
        game.Frames(2);
        TestApp::KeepPicture("home");
        return home;
    }

    Game game;
};

TEST_F(HomeWindowTest, ShowsTheCoinsTheGamesAndTheTownAndLeadsToTheWheel) {
    Prefs::SetInt("Coin", 12'345);
    Open();
    // The counter may show the coins in full or shortened, so each of the three spellings of 12345
    // passes.
    EXPECT_TRUE(game.Shows("12345") || game.Shows("12.3K") || game.Shows("12K"))
        << testing::PrintToString(game.Texts());
    EXPECT_TRUE(game.Shows("0%"));
    EXPECT_TRUE(game.CanTap("NoAds") && game.CanTap("Wheel") && game.CanTap("BallCard") && game.CanTap("Town"));
    EXPECT_FALSE(game.CanTap("Store"));
    game.Play("tap Wheel \n wait 1");
    EXPECT_TRUE(game.IsOpen(Window::WheelFortuneUIPanel));
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(HomeWindowTest, TheAdFreeOfferGoesOnceAdvertisementsAreOffAndCloseLeavesTheWindow) {
    Prefs::SetInt("ForbidAd", 1);
    Open();
    EXPECT_FALSE(game.CanTap("NoAds"));
    game.Play("tap Close \n wait 1");
    EXPECT_FALSE(game.IsOpen(Window::BuildingGamesPanel));
}

TEST(HomeFromTheTownTest, TheTownCardLeadsBackToTheTownAndAGameCardLeavesNothingOfTheTown) {
    Game game({.firstScene = MainGameTypeDefine::e_Home});
    game.WaitUntilLoaded();
    // Taken before the panel opens, so the return is checked against the scene the game really
    // started in.
    const std::string town = Scenes::ActiveName();
    WindowMgr::instance().OpenUI(Window::BuildingGamesPanel);
    game.Play("wait 1 \n tap Town \n wait 1");
    EXPECT_EQ(Scenes::ActiveName(), town);
    // An exact match: the panel must have closed, and the town's window must be open just once.
    EXPECT_THAT(game.Windows(), testing::ElementsAre("BuildingMainUI"));

    WindowMgr::instance().OpenUI(Window::BuildingGamesPanel);
    game.Play("wait 1 \n tap BallCard");
    game.WaitUntilLoaded();
    EXPECT_EQ(Scenes::ActiveName(), "2048Ball");
    EXPECT_THAT(game.Windows(),
                testing::Not(testing::Contains(testing::AnyOf("BuildingMainUI", "BuildingGamesPanel"))));
    EXPECT_TRUE(game.IsOpen(Window::BallUI));
    EXPECT_EQ(game.Errors(), "");
}

// The expected place is the designed one with y multiplied by `scale`, then moved by `shift`; x is
// only moved.
struct ScreenShape {
    IVec2 size;
    Vec2 shift;
    float scale;
};

TEST(HomeWindowShapeTest, TheCloseButtonFollowsTheScreensShape) {
    // 1080 x 1920 keeps the canvas's ratio; 2340 is 1.21875 times as high, and past 1.8 the button also moves in.
    for (const auto& [size, shift, scale] : {ScreenShape{{720, 1280}, {0, 0}, 1}, ScreenShape{{1080, 1920}, {0, 0}, 1},
                                             ScreenShape{{1080, 2340}, {-5, -10}, 1.21875f}}) {
        AppConfig config = Game::DefaultConfig();
        config.screenSize = size;
        Game game({}, config);
        game.WaitUntilLoaded();
        MainUI& home = *WindowMgr::instance().OpenUI<MainUI>(Window::BuildingGamesPanel);
        UIRect& close = *home.m_btnClose->Object().Get<UIRect>();
        // A copy, taken before the next frames run, because `close` refers to the live rectangle
        // that the layout moves.
        const Vec2 designed = close.AnchoredPosition();
        game.Frames();
        // On 1080 x 2340, a designed y of -100 would become -100 * 1.21875 - 10 = -131.875.
        const Vec2 expected(designed.x + shift.x, designed.y * scale + shift.y);
        EXPECT_NEAR(close.AnchoredPosition().x, expected.x, 0.01f) << size.y;
        EXPECT_NEAR(close.AnchoredPosition().y, expected.y, 0.01f) << size.y;
    }
}

/// From the ribbon down to the wheel, on a short, the drawn and a tall screen: no part covers the next, and no gap
/// between two of them is many times another, as a band of bare sky would be.
TEST(HomeWindowShapeTest, ThePartsOfTheColumnKeepClearAndEvenlySpaced) {
    for (const IVec2 size : {IVec2(720, 1080), IVec2(720, 1280), IVec2(1080, 2340)}) {
        AppConfig config = Game::DefaultConfig();
        config.screenSize = size;
        Game game({}, config);
        game.WaitUntilLoaded();
        const MainUI& home = *WindowMgr::instance().OpenUI<MainUI>(Window::BuildingGamesPanel);
        game.Wait(1);
        TestApp::KeepPicture(fmt::format("home-{}x{}", size.x, size.y));

        std::vector<float> gaps;
        // Points into `parts`, which is filled completely before the second loop, so no
        // reallocation can leave it dangling.
        const Rect* above = nullptr;
        std::vector<Rect> parts;
        for (const char* name : {"Title", "BallCard", "HexCard", "Town", "Wheel"}) {
            parts.push_back(home.Object().FindDescendant(name)->Get<UIRect>()->ScreenBounds());
        }
        for (const Rect& part : parts) {
            if (above) {
                // Screen y grows upwards: the top of the lower part must stay below the bottom of
                // the one above.
                EXPECT_LT(part.max.y, above->min.y) << size.y << ": a part covers the one above it";
                // Gaps are brought to a screen 720 wide: 90 pixels on a width of 1080 count as 60.
                gaps.push_back((above->min.y - part.max.y) * 720 / static_cast<float>(size.x));
            }
            above = &part;
        }
        const auto [narrowest, widest] = std::ranges::minmax(gaps);
        // With a narrowest gap of 20, the widest must stay under 70; the 10 gives leeway when gaps
        // are small.
        EXPECT_LT(widest, 3 * narrowest + 10) << size.y << testing::PrintToString(gaps);
    }
}

}  // namespace
}  // namespace yard
