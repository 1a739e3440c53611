// Every window of `WindowAssetName` opens in the activity it belongs to, on the layer its closing asks for, and
// closes again, without a logged error.
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <ranges>

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/helpers/EnumName.h"
#include "core/helpers/OrderedMap.h"
#include "engine/system/Files.h"
#include "engine/system/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Control.h"
#include "gamedata/tables/Configs.h"
#include "meta/wheel/WheelFortuneData.h"
#include "meta/wheel/WheelFortuneMgr.h"
#include "shell/Game2048MenuUI.h"
#include "shell/widgets/TipUIItem.h"
#include "shell/widgets/TipUIMgr.h"
#include "shell/windows/WindowMgr.h"
#include "support/BallGame.h"
#include "support/BilliardsGame.h"
#include "support/BuildingGame.h"
#include "support/HexGame.h"

namespace yard {
namespace {

using enum WindowAssetName;

/// The windows that are closed by their name, and so stand in the list beside the stack. The hexagon game's plane
/// guide closes itself and hides under what is stacked over it, which only a stacked window is told of.
bool IsClosedByName(WindowAssetName window) {
    // The tests use this twice over: as the layer a window is expected on, and to choose between
    // closing by name and closing the window itself.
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
    // Remembers how much of the error log has been read. Errors from starting the game are not
    // blamed on the first window, and each later window is charged only with the text added since
    // the one before it.
    std::size_t seenErrors = game.Errors().size();
    for (const Opening& opening : openings) {
        const std::string name = EnumName(opening.window);
        // The `Ref` turns false once its window is gone, so one variable answers both questions:
        // whether the window stayed open for a second, and whether it went away after closing.
        const Ref<BaseWindow> window = windows.OpenUI(opening.window, opening.prepare());
        game.Wait(1);
        if (!window) {
            faults.push_back(name + " did not open or did not stay open");
            continue;
        }
        const WindowType type = window->windowType();
        const bool isListed = type == WindowType::Loading || type == WindowType::Top;
        if (isListed != IsClosedByName(opening.window)) faults.push_back(name + " is on the wrong layer");
        // Goes by the layer the window was really found on, not the expected one, so a window on
        // the wrong layer is reported and still closed in the way that layer needs.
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

/// An activity, started on a screen of that size, and the windows that open in it.
struct Activity {
    // Goes into the failure trace and into the file names of the kept pictures.
    std::string_view name;
    std::function<std::unique_ptr<Game>(IVec2 screen)> start;
    std::vector<Opening> openings;
};

AppConfig Sized(IVec2 screen) {
    AppConfig config = Game::DefaultConfig();
    config.screenSize = screen;
    return config;
}

// Only describes the activities. No game runs until `start` is called, and each `prepare` waits
// until its window is about to open, because the lambdas below read tables and managers that
// belong to a running game.
std::vector<Activity> Activities() {
    const auto anySkin = [] { return Args(SkinConfigManager::instance().Rows().front()); };
    const auto aGift = [] { return Args(OrderedMap<int, int>{{10001, 50}}); };
    const auto notByThePlayer = [] { return Args(false); };
    // The panel is passed nothing: the prize is put into the shared wheel data first, so this must
    // run just before the window opens.
    const auto aSpinWon = [] {
        WheelFortuneData::Instance().WheelfortuneConfigSelect =
            WheelFortuneMgr::Instance().GetWheelFortuneCfg_OneTime(false);
        return Args();
    };
    const auto aSaveTrouble = [] {
        return Args(Files::SaveTrouble{"/home/player/.local/share/mergeyard/save.db", "permission denied"});
    };
    return {
        {"ball",
         [](IVec2 screen) {
             auto game = std::make_unique<Game>(LaunchOptions{}, Sized(screen));
             game->WaitUntilLoaded();
             return game;
         },
         {{LoadingUI},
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
          {SaveNoticeUI, aSaveTrouble}}},
        {"hex",
         [](IVec2 screen) {
             auto game = std::make_unique<HexGame>(HexSetup{.screen = screen});
             game->WaitUntilLoaded();
             return game;
         },
         {{HexUI},
          {HexGameLevelUpUI},
          {HexGameOverUI},
          {HexClearUI},
          {HexGuideUI},
          {HexFirstEnterGuideUI},
          {HexSpawnGuideUI},
          {HexPlaneAdPopUI}}},
        {"billiards",
         [](IVec2 screen) {
             auto game = std::make_unique<BilliardsGame>(BilliardsSetup{}, screen);
             game->WaitUntilLoaded();
             return game;
         },
         {{BilliardsGameLevelUpUI}, {BilliardsGameOverUI}, {BilliardsClearUI}, {BilliardsBallUI}}},
        {"building",
         [](IVec2 screen) {
             auto game = std::make_unique<BuildingGame>(SiteSetup{.screen = screen});
             game->WaitUntilEntered();
             return game;
         },
         {{BuildingMainUI},
          {BuildingListPanel},
          {BuildingHostingPanel, [] { return Args(1, false); }},
          {BuildingPlayerLvUpPanel},
          {BuildingShortBuffPanel, [] { return Args(0); }},
          {BuildingMoreCoinsPanelAds},
          {BuildingMoreCoinsPanelEnterGame}}},
    };
}

// Fails in two ways: when a window misbehaves, and when the lists in `Activities` and the
// enumeration no longer name the same windows.
TEST(EveryWindowTest, EachOpensInItsActivityAndClosesWithoutAnError) {
    std::vector<WindowAssetName> opened;
    for (const Activity& activity : Activities()) {
        SCOPED_TRACE(activity.name);
        // Declared inside the loop so that one game is destroyed before the next starts; both
        // would otherwise share the same window manager instance.
        const std::unique_ptr<Game> game = activity.start({720, 1280});
        EXPECT_THAT(OpenAndClose(*game, activity.openings), testing::IsEmpty());
        for (const Opening& opening : activity.openings) opened.push_back(opening.window);
    }

    std::vector<WindowAssetName> every;
    // Walks the enumerators from their compile-time description, so a newly added window turns up
    // here by itself. `None` stands for no window and is left out.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<WindowAssetName>>([&](auto each) {
        if (each.value != None) every.push_back(each.value);
    });
    // The lists hold 23 ball, 8 hexagon, 4 billiards and 7 building windows, 42 together. Adding a
    // window means raising this number as well as listing it.
    EXPECT_EQ(every.size(), 42u);
    // Order does not matter but number does: a window listed under two activities fails just as a
    // forgotten one does.
    EXPECT_THAT(opened, testing::UnorderedElementsAreArray(every));
}

// An object counts as within itself, since the walk up the parents starts at `object`.
bool IsWithin(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

/// The last picture drawn over that screen point, going by the rectangles of what is drawn.
const Graphic* DrawnAt(Vec2 point) {
    // Each match replaces the one before, so the result is the last in drawing order. It stays
    // null where nothing visible is drawn.
    const Graphic* top = nullptr;
    for (const Canvas* canvas : Canvas::All()) {
        for (const Canvas::Item& item : canvas->Items()) {
            const Graphic* picture = item.graphic;
            // Passes over what leaves no mark at the point: areas that only take presses, pictures
            // transparent by their own colour or by the tint they are drawn with, and those whose
            // clip leaves the point out.
            if (!picture || dynamic_cast<const HitArea*>(picture) || picture->GetColor().a <= 0 ||
                item.state.tint.a <= 0 || (item.state.clip && !item.state.clip->Contains(point))) {
                continue;
            }
            // Only rectangles are compared, so a transparent corner of a picture still counts as
            // drawn.
            if (picture->GetRect().ScreenBounds().Contains(point)) top = picture;
        }
    }
    return top;
}

/// Until the last button of a result window has come in.
constexpr float kLastButtonSeconds = 3;

/// The phones of today from 20:9 to the square, and the shapes of tablets between.
struct EveryWindowShapeTest : testing::TestWithParam<IVec2> {
    /// Out of sight on purpose: a side menu that waits wholly off the screen, and the spot of a guide opened without
    /// the piece that it follows.
    static bool IsPutAway(const Widget& part) {
        // A menu part is excused only if the menu is closed and the part lies wholly outside the
        // screen. A closed menu that still peeps in over the edge is checked like anything else.
        const Game2048MenuUI* menu = part.Object().GetInParents<Game2048MenuUI>();
        const bool isAway = Intersection(part.GetRect().ScreenBounds(), Screen::Area()).IsEmpty();
        return (menu && !menu->IsOpen() && isAway) || part.Object().Name() == "GuideTap";
    }

    /// What of `window` is cut off by an edge of the screen, or cannot be tapped at its centre.
    static std::vector<std::string> Cut(const BaseWindow& window) {
        std::vector<std::string> faults;
        // A negative inset grows the rectangle, here by half a unit on each side, so that rounding
        // is no fault: on a screen 720 wide, an edge at 720.3 still passes and one at 721 does
        // not.
        const Rect screen = Insets(-0.5f).Shrink(Screen::Area());
        // The rectangles are upright, so both corners inside means all of it is inside.
        const auto isOn = [&](const Rect& rect) { return screen.Contains(rect.min) && screen.Contains(rect.max); };
        const std::string name = EnumName(window.windowName());
        for (const Text* text : window.Object().GetAllInChildren<Text>()) {
            // What a scrolling view holds may run past it.
            if (!text->IsRunning() || text->Object().GetInParents<ClipRect>() || text->PlainText().empty() ||
                IsPutAway(*text)) {
                continue;
            }
            if (!isOn(text->GetRect().ScreenBounds())) {
                faults.push_back(fmt::format("{}: \"{}\" runs off the screen", name, text->PlainText()));
            }
            // A button drawn over a text; shades and rings over one are there to be seen through.
            const Graphic* over = DrawnAt(text->GetRect().ScreenBounds().Center());
            const Control* button = over ? over->Object().GetInParents<Control>() : nullptr;
            // A label lying on its own button is drawn with that button, so only a button that the
            // text does not belong to counts as covering it.
            if (button && !IsWithin(text->Object(), button->Object())) {
                faults.push_back(fmt::format("{}: {} covers \"{}\"", name, over->Object().Path(), text->PlainText()));
            }
        }
        // Cards, and the surfaces that a press must not go through, stand whole on the screen or cover it.
        for (const Graphic* surface : window.Object().GetAllInChildren<Graphic>()) {
            // A card is told by the end of its object's name, and is checked even if it lets
            // presses through.
            const bool isCard = surface->Object().Name().ends_with("Card");
            // Surfaces inside a control are left to the loop over the controls below, which would
            // otherwise report the same overrun again.
            if (!surface->IsRunning() || !(surface->TakesHits() || isCard) || surface->GetColor().a <= 0 ||
                dynamic_cast<const HitArea*>(surface) || surface->Object().GetInParents<ClipRect>() ||
                surface->Object().GetInParents<Control>() || IsPutAway(*surface)) {
                continue;
            }
            const Rect bounds = surface->GetRect().ScreenBounds();
            // Passes a surface that fits on the screen or one that covers all of it. A shade from
            // -100 to 820 across a 720 wide screen, and as generous in height, is fine; a panel
            // from -100 to 400 is cut off and reported.
            if (!isOn(bounds) && Intersection(bounds, screen) != screen) {
                faults.push_back(fmt::format("{}: {} runs off the screen", name, surface->Object().Path()));
            }
        }
        for (const Control* control : window.Object().GetAllInChildren<Control>()) {
            // A disabled control is not expected to answer a tap, and one in a scrolling view may
            // rightly lie outside the screen.
            if (!control->IsRunning() || !control->IsInteractable() || control->Object().GetInParents<ClipRect>() ||
                IsPutAway(*control)) {
                continue;
            }
            const Rect bounds = control->GetRect().ScreenBounds();
            if (!isOn(bounds))
                faults.push_back(fmt::format("{}: {} runs off the screen", name, control->Object().Path()));
            // The press must land on the control's own object. A window above it, or a neighbour
            // reaching over its centre, would take the tap instead.
            if (ClickTargetAt(bounds.Center()) != &control->Object()) {
                faults.push_back(
                    fmt::format("{}: a tap at the centre of {} misses it", name, control->Object().Path()));
            }
            // Asked apart from the tap, because a picture that takes no presses can hide a button
            // that still works. The control's own icon or label may be on top.
            if (const Graphic* over = DrawnAt(bounds.Center()); over && !IsWithin(over->Object(), control->Object())) {
                faults.push_back(
                    fmt::format("{}: {} covers {}", name, over->Object().Path(), control->Object().Path()));
            }
        }
        return faults;
    }

    /// The stacked windows from the top down to `last` as the player closes them, each whole; `last` stays open.
    std::vector<std::string> LookDown(Game& game, std::string_view activity, const BaseWindow& last) const {
        std::vector<std::string> faults;
        WindowMgr& windows = WindowMgr::instance();
        // Has no condition of its own: it ends at `last` or at a window that refuses to close.
        // `last` must be on the stack, or the loop would close everything and then ask an empty
        // list for its back.
        for (BaseWindow* top = windows.OpenWindows().back();; top = windows.OpenWindows().back()) {
            TestApp::KeepPicture(
                fmt::format("{}-{}-{}x{}", activity, EnumName(top->windowName()), GetParam().x, GetParam().y));
            std::ranges::move(Cut(*top), std::back_inserter(faults));
            // Compared after the look and before the closing, so `last` is examined too but left
            // for the caller to close.
            if (top == &last) break;
            top->Close();
            game.Wait(1);
            // By now `top` may point to a destroyed window, so it is only compared as an address.
            // It is used again only if it is still on the stack, and stopping there keeps a
            // stubborn window from looping forever.
            if (windows.OpenWindows().back() == top) {
                faults.push_back(EnumName(top->windowName()) + " did not close");
                break;
            }
        }
        return faults;
    }
};

/// What of an open side menu is off the screen or out of reach, and whether its shade leaves some of the screen bright.
std::vector<std::string> SideMenuFaults(const Game2048MenuUI& menu) {
    std::vector<std::string> faults;
    const Rect screen = Screen::Area();
    const Rect shade = menu.m_btnBg->GetRect().ScreenBounds();
    // The opposite question to the one in `Cut`: here the shade has to contain the screen. It is
    // widened by half a unit, so a shade ending at 719.8 on a 720 wide screen passes.
    if (!Insets(-0.5f).Shrink(shade).Contains(screen.min) || !Insets(-0.5f).Shrink(shade).Contains(screen.max)) {
        faults.push_back(fmt::format("the shade dims only x {} to {}, y {} to {}", shade.min.x, shade.max.x,
                                     shade.min.y, shade.max.y));
    }
    // Looks only under the moving part of the menu, so the shade does not have to pass as a button
    // unless it lies in there.
    for (const Control* control : menu.m_rtAnim->Object().GetAllInChildren<Control>()) {
        if (!control->IsRunning() || !control->IsInteractable()) continue;
        const Rect bounds = control->GetRect().ScreenBounds();
        // No allowance for rounding here: a button even slightly over an edge is reported.
        if (!screen.Contains(bounds.min) || !screen.Contains(bounds.max) ||
            ClickTargetAt(bounds.Center()) != &control->Object()) {
            faults.push_back(control->Object().Path() + " is out of reach");
        }
    }
    return faults;
}

TEST_P(EveryWindowShapeTest, EachStandsWholeWithItsButtonsTappableAtTheirCentres) {
    for (const Activity& activity : Activities()) {
        SCOPED_TRACE(activity.name);
        const std::unique_ptr<Game> game = activity.start(GetParam());
        game->Wait(1);
        WindowMgr& windows = WindowMgr::instance();
        // The front of the list is the bottom of the stack, the activity's own screen. Whatever
        // opened over it at the start is looked at and closed on the way down, which leaves that
        // screen on top for the openings below.
        EXPECT_THAT(LookDown(*game, activity.name, *windows.OpenWindows().front()), testing::IsEmpty())
            << "at the start";
        // Only an activity whose bottom window holds a side menu takes this branch.
        if (const auto* menu = windows.OpenWindows().front()->Object().GetInChildren<Game2048MenuUI>()) {
            game->Play("tap Menu \n wait 1");
            TestApp::KeepPicture(fmt::format("{}-menu-{}x{}", activity.name, GetParam().x, GetParam().y));
            EXPECT_THAT(SideMenuFaults(*menu), testing::IsEmpty()) << "the side menu";
            // The menu has to be shut again before the windows open, or it would stay out beneath
            // them.
            game->Play("tap MenuClose \n wait 1");
        }
        for (const Opening& opening : activity.openings) {
            const Ref<BaseWindow> window = windows.OpenUI(opening.window, opening.prepare());
            // Longer than the one second in `OpenAndClose`, since a button that has not come in
            // yet would be reported as off the screen or out of reach.
            game->Wait(kLastButtonSeconds);
            // An assertion rather than an expectation, because the window is dereferenced below.
            // It ends the test for this screen shape, with the remaining activities untried.
            ASSERT_TRUE(window) << EnumName(opening.window);
            // Windows closed by name are not on the stack that `LookDown` walks, so they are
            // pictured and examined here directly.
            if (IsClosedByName(opening.window)) {
                TestApp::KeepPicture(
                    fmt::format("{}-{}-{}x{}", activity.name, EnumName(opening.window), GetParam().x, GetParam().y));
                EXPECT_THAT(Cut(*window), testing::IsEmpty());
                windows.CloseUI(opening.window);
            } else {
                // A screen may open its own guide over itself.
                EXPECT_THAT(LookDown(*game, activity.name, *window), testing::IsEmpty());
                // `LookDown` has closed what lay above and left this window open.
                window->Close();
            }
            game->Wait(1);
        }
        EXPECT_EQ(game->Errors(), "");
    }
}

/// What of the window on top the tips on show cover: its buttons and its texts, but for a shade over all of it.
std::vector<std::string> UnderTips() {
    std::vector<std::string> faults;
    const BaseWindow& top = *WindowMgr::instance().OpenWindows().back();
    // The part of the top window that can be seen; parts are measured against it below.
    const Rect whole = Intersection(top.Object().Get<UIRect>()->ScreenBounds(), Screen::Area());
    for (const TipUIItem* line : TipUIMgr::instance().m_tipsRoot->GetAllInChildren<TipUIItem>()) {
        const Rect band = line->m_imgBg->GetRect().ScreenBounds();
        const auto check = [&](const UIRect& rect, std::string_view what) {
            const Rect bounds = Intersection(rect.ScreenBounds(), whole);
            // Once clipped, a full shade equals `whole` and is excused, since a tip cannot help
            // lying over it. On a 720 by 1280 screen, a shade from -50 to 770 clips to 0 to 720
            // and is let off, while a button from 200 to 500 must stay clear. Parts outside the
            // window clip to nothing and cannot be covered.
            if (bounds != whole && !Intersection(band, bounds).IsEmpty()) {
                faults.push_back(fmt::format("\"{}\" covers {}", line->text(), what));
            }
        };
        for (const Control* control : top.Object().GetAllInChildren<Control>()) {
            if (control->IsRunning() && control->IsInteractable()) check(control->GetRect(), control->Object().Path());
        }
        for (const Text* text : top.Object().GetAllInChildren<Text>()) {
            if (text->IsRunning() && !text->PlainText().empty()) check(text->GetRect(), text->PlainText());
        }
    }
    return faults;
}

/// The tips on show that run wider than the column that the game's screen keeps to, or off the screen.
std::vector<std::string> BesideTheColumn() {
    std::vector<std::string> faults;
    // The ball screen must be open, as its rectangle is the column. On a wide screen that can be
    // narrower than the screen itself.
    const Rect column = WindowMgr::instance().Find(BallUI)->Object().Get<UIRect>()->ScreenBounds();
    const Rect screen = Screen::Area();
    for (const TipUIItem* line : TipUIMgr::instance().m_tipsRoot->GetAllInChildren<TipUIItem>()) {
        const Rect band = line->m_imgBg->GetRect().ScreenBounds();
        // Sideways the column is the limit, up and down the screen is.
        if (band.min.x < column.min.x || band.max.x > column.max.x || band.min.y < screen.min.y ||
            band.max.y > screen.max.y) {
            faults.push_back(fmt::format("\"{}\" runs from {} to {}", line->text(), band.min.x, band.max.x));
        }
    }
    return faults;
}

TEST_P(EveryWindowShapeTest, TipsStandClearOfTheButtonsAndTextsOfTheWindowOnTop) {
    // A stored promise that the game makes good at its start, which puts a tip on show together
    // with the first guide without the test asking for one.
    const std::string promise = R"({"target":[{"window":"BallGameLevelUpUI","coins":2,"level":2,"isPaid":false}]})";
    BallGame game({.texts = {{"PromisedRewards", promise}}, .prefs = {{"ball_level", 2}}, .screen = GetParam()});
    ASSERT_TRUE(game.Shows("+2 coins: a reward you had not claimed"));
    ASSERT_TRUE(game.IsOpen(GuideUI));
    EXPECT_THAT(UnderTips(), testing::IsEmpty()) << "over the first guide";
    // The guide has to go before the menu can be tapped, and the wait gives the first tip time to
    // leave, so that the next check sees its own tip.
    WindowMgr::instance().CloseAllNamed(GuideUI);
    game.Wait(3);

    game.Tap("Menu");
    game.Wait(1);
    // Set while the menu is already open, so the tip has to find a clear place from the start. The
    // last part of the test turns that order round.
    TipUIMgr::instance().SetTipText("Unlock at 2048ball level3");
    game.Wait(0.5f);
    TestApp::KeepPicture(fmt::format("tip-menu-{}x{}", GetParam().x, GetParam().y));
    EXPECT_THAT(UnderTips(), testing::IsEmpty()) << "over the side menu";
    EXPECT_THAT(BesideTheColumn(), testing::IsEmpty());
    game.Tap("MenuClose");
    game.Wait(3);

    WindowMgr::instance().OpenUI(ClearBallUI);
    game.Wait(kLastButtonSeconds);
    TipUIMgr::instance().SetTipText("The video is not ready, please try again later...");
    game.Wait(0.5f);
    TestApp::KeepPicture(fmt::format("tip-clear-{}x{}", GetParam().x, GetParam().y));
    EXPECT_THAT(UnderTips(), testing::IsEmpty()) << "over a result window";
    EXPECT_THAT(BesideTheColumn(), testing::IsEmpty());
    WindowMgr::instance().Find(ClearBallUI)->Close();
    game.Wait(3);

    // The window comes, springs up and brings in its last button while the tip shows: the tip makes way, gliding.
    TipUIMgr::instance().SetTipText("Can't use this item now!");
    game.Wait(0.5f);
    // From here on one tip is followed as `Child(0)`, so no earlier one may still be on show.
    ASSERT_EQ(TipUIMgr::instance().m_tipsRoot->ChildCount(), 1);
    // Held by reference through all the frames below, so the tip must stay on show for at least
    // that long.
    const UIRect& line = *TipUIMgr::instance().m_tipsRoot->Child(0).Get<UIRect>();
    const float before = line.ScreenBounds().min.y;
    WindowMgr::instance().OpenUI(ClearBallUI);
    std::vector<float> heights;
    // Records the lower edge after each frame, because looking only at the end would not tell a
    // glide from a jump.
    for (int frame = 0; frame < 84; ++frame) {
        game.Frames();
        heights.push_back(line.ScreenBounds().min.y);
    }
    TestApp::KeepPicture(fmt::format("tip-came-over-{}x{}", GetParam().x, GetParam().y));
    EXPECT_THAT(UnderTips(), testing::IsEmpty()) << "under a window that came over the tip";
    // Heights grow upwards and equal neighbours count as sorted, so the tip may rest but never
    // sink.
    EXPECT_TRUE(std::ranges::is_sorted(heights)) << "it rises without turning back";
    // Turns the heights into steps in place. The first entry has no forerunner and stays a height:
    // 100, 104, 112 becomes 100, 4, 8, which is why the next line drops it.
    std::adjacent_difference(heights.begin(), heights.end(), heights.begin());
    // No single step may reach a third of the whole way: a rise of 90 allows steps below 30. A tip
    // that does not move at all fails too, since 0 is not less than 0.
    EXPECT_LT(std::ranges::max(heights | std::views::drop(1)), (line.ScreenBounds().min.y - before) / 3)
        << "it glides rather than jumps";
    EXPECT_EQ(game.Errors(), "");
}

// Each shape runs both parameterised tests. The last argument names the runs, such as 720x1280,
// and the names must be unique and free of punctuation for the test library to accept them.
INSTANTIATE_TEST_SUITE_P(Phones, EveryWindowShapeTest,
                         testing::Values(IVec2(720, 1280), IVec2(720, 1600), IVec2(1080, 2340), IVec2(1080, 2400),
                                         IVec2(1440, 3200), IVec2(1080, 1080), IVec2(720, 960), IVec2(720, 900),
                                         IVec2(720, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace yard
