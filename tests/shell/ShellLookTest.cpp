/*
 * Opens the shell's windows one after another in a running game, once per screen size, and checks
 * that their texts lie on the screen and their buttons can be tapped. The fixture starts the game
 * at the size under test; Look waits for a window to come in, keeps a picture and hands the object
 * to ExpectWhole. The test uses a single game throughout, so it takes one window down before it
 * shows the next. It ends by checking that BallUI alone is left and that no error was logged.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"
#include "shell/widgets/TipUIMgr.h"
#include "shell/windows/ConfirmUI.h"
#include "shell/windows/LoadingUI.h"
#include "shell/windows/WindowMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

using Window = WindowAssetName;

/// The shell's own windows on a tall phone and on one of the canvas's shape: nothing may be cut off or covered.
struct ShellLookTest : testing::TestWithParam<IVec2> {
    // Called while the member `game` is being constructed. That works because GetParam() is static
    // and already set when the fixture is built.
    static AppConfig Sized() {
        AppConfig config = Game::DefaultConfig();
        config.screenSize = GetParam();
        return config;
    }

    /// Every text of `root` is on the screen, and a tap reaches every button of it.
    void ExpectWhole(const SceneObject& root) const {
        const Rect screen = Screen::Area();
        for (const Text* text : root.GetAllInChildren<Text>()) {
            // What a scrolling view holds may run past it.
            if (!text->IsRunning() || text->Object().GetInParents<ClipRect>() || text->PlainText().empty()) continue;
            // Both corners must be inside, so a text that sticks out over a single edge fails too.
            const Rect bounds = text->GetRect().ScreenBounds();
            EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max))
                << text->Object().Path() << " \"" << text->PlainText() << "\"";
        }
        for (const Control* control : root.GetAllInChildren<Control>()) {
            if (control->IsRunning() && control->IsInteractable()) {
                EXPECT_TRUE(game.CanTap(control->Object().Path())) << control->Object().Path();
            }
        }
    }

    /// Shows `part` as the player sees it once it has come in, and keeps the picture.
    void Look(SceneObject& part, std::string_view name) {
        // The object may be destroyed during the wait. The Ref is then empty and the assertion
        // leaves Look before the object is used; the calling test still goes on.
        const Ref<SceneObject> shown = part;
        game.Wait(1);
        ASSERT_TRUE(shown);
        // "home" at 720 by 1280 is kept as "home-720x1280", so the sizes do not overwrite each
        // other.
        TestApp::KeepPicture(fmt::format("{}-{}x{}", name, GetParam().x, GetParam().y));
        ExpectWhole(*shown);
    }

    void Look(BaseWindow& window, std::string_view name) { Look(window.Object(), name); }

    Game game{{}, Sized()};
};

TEST_P(ShellLookTest, TheShellsWindowsFitTheScreen) {
    game.WaitUntilLoaded();
    WindowMgr& windows = WindowMgr::instance();

    auto& loading = *windows.OpenUI<LoadingUI>(Window::LoadingUI);
    game.Frames();
    loading.SetProgress(0.6f);
    Look(loading, "loading");
    windows.CloseUI(Window::LoadingUI);

    auto& confirm = *windows.OpenUI<ConfirmUI>(Window::ConfirmUI);
    confirm.SetConfirmInfo(ConfirmType::ConfirmAndCancel, "RESET", "Reset your game?", {});
    Look(confirm, "confirm");
    // Cancel also takes the dialog away, which would otherwise lie over the next window.
    game.Tap("Cancel");

    Look(*windows.OpenUI(Window::MessageBoxUI), "message-box");
    game.Tap("Ok");

    Look(*windows.OpenUI(Window::BuildingGamesPanel), "home");
    windows.CloseStackUI();

    BaseWindow& console = *windows.OpenUI(Window::Console);
    game.Wait(0.3f);
    game.Tap("InputField");
    Input::FeedText("help");
    game.Frames();
    game.Tap("SendBtn");
    Look(console, "console");
    EXPECT_TRUE(game.Shows("AddGold"));
    windows.CloseUI(Window::Console);

    Look(*windows.OpenUI(Window::GuideUI), "guide");
    // A tap in the middle, (360, 640) on the smaller screen, dismisses the guide. The menu button
    // is needed right after.
    game.Tap(Vec2(Screen::Size()) / 2.0f);

    game.Tap("Menu");
    TipUIMgr::instance().SetTipText("The video is not ready, please try again later...");
    TipUIMgr::instance().SetTipText("Unlock at 2048ball level10");
    // Only the SideMenu part is examined, because the open menu may cover other controls of
    // BallUI.
    Look(*windows.Find(Window::BallUI)->Object().Find("SideMenu"), "menu");
    EXPECT_TRUE(game.CanTap("MenuHome") && game.CanTap("MenuReset") && game.CanTap("MenuHex"));
    EXPECT_FALSE(game.CanTap("MenuBall"));

    EXPECT_THAT(game.Windows(), testing::ElementsAre("BallUI"));
    EXPECT_EQ(game.Errors(), "");
}

// The name generator makes a failure read "720x1280" instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Phones, ShellLookTest, testing::Values(IVec2(720, 1280), IVec2(1080, 2340)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace yard
