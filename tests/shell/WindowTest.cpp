/*
 * Checks how WindowMgr stacks, pauses and closes windows, along with the guide, confirm dialog,
 * tips and console that rely on it. The fixture swaps two window prefabs for Probe, a window that
 * counts its pauses and resumes, and clears the stack, so that a test decides alone what lies on
 * it. Most effects are read from the list of open windows or from what can be seen and tapped.
 * Held references tell whether a window was really destroyed.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/resources/Template.h"
#include "engine/system/Prefs.h"
#include "engine/system/Time.h"
#include "shell/app/GameMgr.h"
#include "shell/widgets/TipUIMgr.h"
#include "shell/windows/ConfirmUI.h"
#include "shell/windows/WindowMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

using Window = WindowAssetName;
using testing::ElementsAre;

struct Probe : BaseWindow {
    using BaseWindow::BaseWindow;
    void OnPause() override { ++pauses; }
    void OnResume() override { ++resumes; }

    int pauses = 0;
    int resumes = 0;
};

struct WindowTest : testing::Test {
    // The templates are registered before anything opens these windows: ShopUI becomes a normal
    // screen, AdTipUI a popup. After loading, windows that the start put on the stack are closed
    // until none is left.
    WindowTest() {
        RegisterTemplate("Common/UI/Prefab/ShopUI", [](SceneObject& root) { root.Add<Probe>(WindowType::Normal); });
        RegisterTemplate("Common/UI/Prefab/AdTipUI", [](SceneObject& root) { root.Add<Probe>(WindowType::Popup); });
        game.WaitUntilLoaded();
        while (Windows().GetStackTopWindow() != Window::None) Windows().CloseStackUI();
    }

    static WindowMgr& Windows() { return WindowMgr::instance(); }
    static Probe& OpenScreen() { return *Windows().OpenUI<Probe>(Window::ShopUI); }
    static Probe& OpenPopup() { return *Windows().OpenUI<Probe>(Window::AdTipUI); }

    Game game;
};

TEST_F(WindowTest, AScreenHidesTheScreenBelowAndAPopupOnlyPausesIt) {
    Probe& lower = OpenScreen();
    OpenPopup();
    EXPECT_TRUE(lower.Object().IsActive());
    Windows().CloseStackUI();
    OpenScreen();
    EXPECT_FALSE(lower.Object().IsActive());
    Windows().CloseStackUI();
    EXPECT_TRUE(lower.Object().IsActive());
    // One pause for the popup and one for the screen, each with its resume on closing.
    EXPECT_EQ(lower.pauses, 2);
    EXPECT_EQ(lower.resumes, 2);
}

TEST_F(WindowTest, AWindowClosesItselfAndNotOneOpenedOverIt) {
    Probe& bottom = OpenScreen();
    Probe& middle = OpenScreen();
    const Ref<Probe> top = OpenPopup();
    middle.Close();
    // The second call comes before a frame has run and must do nothing: it may not close the popup
    // on top or the screen below.
    middle.Close();
    game.Frames();
    EXPECT_THAT(game.Windows(), ElementsAre("ShopUI", "AdTipUI"));
    EXPECT_TRUE(top && bottom.Object().IsActive());
    // The popup still covers the bottom screen, so that screen must not be resumed although the
    // one above it is gone.
    EXPECT_EQ(bottom.resumes, 0);
}

// The press is the dialog's: the guide waits under it, and closes at the first press once it is on top again.
TEST_F(WindowTest, APressOnADialogThatCameOverTheGuideClosesNeither) {
    OpenScreen();
    Windows().OpenUI(Window::GuideUI);
    Probe& dialog = OpenPopup();
    game.Tap(Vec2(20, 20));
    EXPECT_THAT(game.Windows(), ElementsAre("ShopUI", "GuideUI", "AdTipUI"));
    dialog.Close();
    // The same point as before; only the dialog is missing now, so the press reaches the guide.
    game.Tap(Vec2(20, 20));
    EXPECT_THAT(game.Windows(), ElementsAre("ShopUI"));
}

TEST_F(WindowTest, AChangeOfSceneTakesItsWindowsAlongWithoutResumingThem) {
    const Ref<Probe> screen = OpenScreen();
    Windows().OpenUI(Window::Console);
    GameMgr::instance().Open2048Ball();
    // Opened after the change of scene has begun, and still taken away with the old scene.
    const Ref<Probe> straggler = OpenPopup();
    game.WaitUntilLoaded();
    // A Ref turns empty once its object is destroyed. The Console, by contrast, outlives the
    // change.
    EXPECT_FALSE(screen || straggler);
    EXPECT_TRUE(game.IsOpen(Window::Console) && game.IsOpen(Window::BallUI));
}

TEST_F(WindowTest, UnknownWindowsAreWarnings) {
    EXPECT_EQ(Windows().OpenUI(Window::None), nullptr);
    OpenPopup();
    // A popup lives on the stack and is closed from there or by itself; closing it by name only
    // logs a warning and leaves it open.
    Windows().CloseUI(Window::AdTipUI);
    EXPECT_EQ(game.Logged(LogLevel::Warning, "None缺少资源路径信息"), 1);
    EXPECT_EQ(game.Logged(LogLevel::Warning, "fail to close ui AdTipUI"), 1);
    EXPECT_TRUE(game.IsOpen(Window::AdTipUI));
}

TEST_F(WindowTest, TheConfirmDialogAnswersAfterItHasClosed) {
    std::optional<std::pair<bool, bool>> answer;
    Windows().OpenUI<ConfirmUI>(Window::ConfirmUI)->SetConfirmInfo(ConfirmType::Confirm, "T", "Sure?", [&](bool isYes) {
        // Notes whether the dialog is still open at the moment of the answer. If the callback
        // never ran, the empty optional would not equal the pair below.
        answer = {isYes, game.IsOpen(Window::ConfirmUI)};
    });
    game.Wait(0.5f);
    EXPECT_FALSE(game.CanTap("Cancel"));
    game.Tap("Confirm");
    EXPECT_EQ(answer, std::pair(true, false));
}

TEST_F(WindowTest, TipsComeAndGoWhileTimeIsStoppedAndOneTooManyIsDropped) {
    // Stops the game's clock, so the tips have to run on unscaled time.
    Time::SetScale(0);
    for (const char* tip : {"one", "two", "three", "four"}) TipUIMgr::instance().SetTipText(tip);
    game.Wait(1);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"one", "two", "three"}));
    // Three tips fit at once; the fourth is not shown.
    EXPECT_FALSE(game.Shows("four"));
    // By now 3.1 s have passed, the first tips are gone and there is room for a new one.
    game.Wait(2.1f);
    TipUIMgr::instance().SetTipText("five");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("five") && !game.Shows("three"));
}

TEST_F(WindowTest, TheConsoleRunsTypedCommandsAndRemembersThem) {
    Windows().OpenUI(Window::Console);
    game.Wait(0.3f);
    // Case does not matter, so the first line pays 500. The second, with two blanks, changes
    // nothing, and help for one command must not list the others.
    for (const char* command : {"aDDgOLD 500", "AddGold  7", "help BUILDSPEED"}) {
        game.Tap("InputField");
        Input::FeedText(command);
        game.Frames();
        game.Tap("SendBtn");
    }
    EXPECT_EQ(Prefs::GetInt("Coin"), 500);
    EXPECT_TRUE(game.Shows("加速") && !game.Shows("加钱"));
    // One step back brings up the command that paid, not the help typed last; sending it again
    // makes 1000.
    game.Play("tap PrevBtn \n tap SendBtn \n expect pref Coin 1000");
    Log::Info("mirrored");
    game.Play("wait 0.1 \n expect text mirrored");
}

// Does without the fixture, because the game needs its own start options. The tap itself must work
// in both runs; only the console's appearance depends on the option.
TEST(ConsoleTest, OnlyAGameStartedWithTheConsoleOpensItFromTheTownsCoins) {
    for (const bool hasConsole : {false, true}) {
        Game game({.firstScene = MainGameTypeDefine::e_Home, .hasConsole = hasConsole});
        game.WaitUntilLoaded();
        game.Wait(1);
        ASSERT_TRUE(game.CanTap("goldRoot"));
        game.Tap("goldRoot");
        game.Wait(0.3f);
        EXPECT_EQ(game.IsOpen(Window::Console), hasConsole);
        EXPECT_EQ(game.Errors(), "");
    }
}

}  // namespace
}  // namespace yard
