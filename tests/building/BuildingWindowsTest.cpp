// The building world's windows, played through the real input path.
#include <gmock/gmock.h>

#include "building/BuildingLogicWorld.h"
#include "building/BuildingManager.h"
#include "building/data/BuildingDB.h"
#include "building/economy/GlobalOperater.h"
#include "building/economy/GoldEarningLvManager.h"
#include "building/economy/MoreCoinsCalculator.h"
#include "building/economy/PlayerLvManager.h"
#include "building/save/BuildingGameData.h"
#include "building/save/BuildingGuideManager.h"
#include "building/ui/BuildingHostingPanel.h"
#include "building/ui/BuildingMainUIPanel.h"
#include "building/ui/BuildingState.h"
#include "building/ui/MoreCoinsPanel.h"
#include "building/ui/PlayerLvUpPanel.h"
#include "content/building/ui/BuildingWindows.h"
#include "core/helpers/Saturate.h"
#include "desktop/DesktopAdNetwork.h"
#include "engine/animation/Animator.h"
#include "engine/system/Prefs.h"
#include "engine/system/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "shell/windows/WindowMgr.h"
#include "support/BuildingGame.h"
#include "support/LoggedEvents.h"

namespace yard {
namespace {

using enum BuildingShortBuffType;

// Ids of rows in the game value table, passed to Value() to get the seconds an offer stays open
// and the seconds until the next one.
constexpr int kOfferOpenSecondsID = 17;
constexpr int kOfferCooldownSecondsID = 18;

float Value(int id) {
    return GameValueGetter::GetValue(id);
}

BuildingMainUIPanel& MainWindow() {
    auto* window = dynamic_cast<BuildingMainUIPanel*>(WindowMgr::instance().Find(WindowAssetName::BuildingMainUI));
    // Throws both when the window is not open and when it has another type, so callers can use the
    // reference without a check and GoogleTest reports the message.
    if (!window) throw std::runtime_error("no building main window");
    return *window;
}

/// The kind that the short-buff button shows.
BuildingShortBuffType ShownOffer() {
    const auto& icons = MainWindow().shortBuffIcons;
    // The position in shortBuffIcons is read as the enum value, so the icons must stay in enum
    // order. The first active icon wins, and `none` means that no icon is active.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (icons[i]->Object().IsActive()) return static_cast<BuildingShortBuffType>(i);
    }
    return none;
}

struct BuildingWindows : testing::Test {
    // The offered kind is global and outlives a BuildingGame, so it is reset here; otherwise a
    // test would begin with whatever kind the previous one had reached.
    BuildingWindows() { GlobalOperater::curShortBuffType() = superman; }

    /// Entered, with the bottom row slid into view. `prepare` runs before the first frame.
    BuildingGame& Enter(const SiteSetup& setup = {.progress = 100}, const std::function<void()>& prepare = {}) {
        // emplace destroys a game still held from an earlier call before it builds the new one, so
        // two never overlap. `prepare` comes afterwards and may therefore already use `game`.
        game.emplace(setup);
        if (prepare) prepare();
        game->WaitUntilEntered();
        game->Wait(0.5f);
        return *game;
    }

    // Empty until Enter() is called. Tests that loop over cases reset it so that each case starts
    // from a new game.
    std::optional<BuildingGame> game;
};

// Beside the column that a wide screen keeps the window to, too.
TEST_F(BuildingWindows, ATapAnywhereOnTheTownHurriesTheWorkers) {
    for (const IVec2 size : {IVec2{720, 1280}, IVec2{1080, 2400}, IVec2{1080, 1080}, IVec2{720, 960}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        Enter({.progress = 100, .screen = size});
        const Rect screen = Screen::Area();
        for (const Vec2 point :
             {Vec2(screen.min.x + 2, screen.Center().y), Vec2(screen.max.x - 2, screen.Center().y), screen.Center()}) {
            // Asks which object would receive a click without clicking. The points lie 2 pixels
            // inside the left and right edges and in the centre, and a point with no target reads
            // as "nothing" in the failure message.
            const SceneObject* target = ClickTargetAt(point);
            EXPECT_EQ(target ? target->Path() : "nothing", MainWindow().btnClickScreen->Object().Path())
                << "at " << point.x << ", " << point.y;
        }
        EXPECT_EQ(game->Errors(), "");
    }
}

TEST_F(BuildingWindows, AShortBuffOfferTimesOutAndTheNextIsOfTheNextKind) {
    BuildingGame& play = Enter();
    EXPECT_TRUE(play.CanTap("BtnShortBuff"));
    EXPECT_EQ(ShownOffer(), superman);
    play.Wait(Value(kOfferOpenSecondsID));
    EXPECT_FALSE(play.CanTap("BtnShortBuff"));
    // Checks the cooldown from both sides: one second before its end the button is still shut, and
    // 1.5 s later, half a second past the end, it is open.
    play.Wait(Value(kOfferCooldownSecondsID) - 1);
    EXPECT_FALSE(play.CanTap("BtnShortBuff"));
    play.Wait(1.5f);
    EXPECT_TRUE(play.CanTap("BtnShortBuff"));
    EXPECT_EQ(ShownOffer(), goldenBrike);
}

TEST_F(BuildingWindows, ADeclinedOfferMovesOnAtOnceAndAgainWhenTheNextOpens) {
    BuildingGame& play = Enter();
    play.Play("tap BtnShortBuff \n wait 1 \n expect text SUPER HELPER \n tap BtnNoThanke \n wait 0.5");
    // Declining moves the kind on from superman to goldenBrike immediately, before the cooldown
    // has passed.
    EXPECT_EQ(GlobalOperater::curShortBuffType(), goldenBrike);
    const std::vector<std::string> answers = TracedParameters("BuildViewSuperman");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_THAT(answers.front(), testing::HasSubstr("NoThanks"));
    play.Wait(Value(kOfferCooldownSecondsID) + 0.5f);
    // The kind advances once more when the next offer opens, so goldenBrike is passed over and the
    // player sees speedUp.
    EXPECT_EQ(ShownOffer(), speedUp);
    play.Play("tap BtnShortBuff \n wait 1 \n expect text DOUBLE SPEED");
}

TEST_F(BuildingWindows, AFailedVideoGivesNoBuffAndLeavesTheOfferOpen) {
    BuildingGame& play = Enter();
    DesktopAdNetwork::Installed().failsToShow = true;
    play.Play("tap BtnShortBuff \n wait 1 \n tap BtnAD \n wait 1");
    // The ad network is shared by the tests, so the switch goes back before any check runs.
    DesktopAdNetwork::Installed().failsToShow = false;
    EXPECT_FALSE(play.IsOpen(WindowAssetName::BuildingShortBuffPanel));
    EXPECT_FALSE(BuildingGame::World().ADSuperManIsHere());
    // A video that cannot be shown closes the panel but leaves the kind at superman, so the same
    // offer can be tapped again.
    EXPECT_EQ(GlobalOperater::curShortBuffType(), superman);
    EXPECT_TRUE(play.CanTap("BtnShortBuff"));
}

TEST_F(BuildingWindows, WithoutVideosNeitherBuffIsOffered) {
    BuildingGame& play = Enter();
    DesktopAdNetwork::Installed().hasAdvertisements = false;
    // The buttons follow the ad supply while the window is open, and half a second gives them time
    // to react.
    play.Wait(0.5f);
    EXPECT_FALSE(play.CanTap("BtnShortBuff"));
    EXPECT_FALSE(play.CanTap("BtnLongBuff"));
    DesktopAdNetwork::Installed().hasAdvertisements = true;
}

TEST_F(BuildingWindows, AnUpgradeThatCostsTooMuchOffersCoinsByTheMergeGamesLevel) {
    const struct {
        int ballLevel;
        WindowAssetName offer;
    } cases[] = {{1, WindowAssetName::BuildingMoreCoinsPanelEnterGame},
                 {5, WindowAssetName::BuildingMoreCoinsPanelAds}};
    for (const auto& [ballLevel, offer] : cases) {
        // The merge game's level is read from Prefs, so it is stored before the first frame. Level
        // 1 leads to the panel that sends the player to the game, level 5 to the one with a video.
        BuildingGame& play = Enter({.progress = 100}, [&] { Prefs::SetInt("ball_level", ballLevel); });
        // With no coins, whatever btnSpeed costs is out of reach, so the tap has to open an offer
        // instead of upgrading.
        GlobalOperater::setCoin(0);
        play.Play("tap btnSpeed \n wait 1");
        EXPECT_TRUE(play.IsOpen(offer)) << ballLevel;
        game.reset();
    }
}

// The merge games pay coins through their level-up and game-over windows; a merge itself pays none.
TEST_F(BuildingWindows, TheWayBackToTheGamesSaysWhatEarnsCoinsThereAndFitsItsCard) {
    BuildingGame& play = Enter();
    ASSERT_TRUE(WindowMgr::instance().OpenUI(WindowAssetName::BuildingMoreCoinsPanelEnterGame));
    play.Wait(0.5f);
    const SceneObject* advice = FindObject("Advice");
    ASSERT_TRUE(advice);
    const Text& words = *advice->Get<Text>();
    EXPECT_THAT(words.GetText(),
                testing::AllOf(testing::HasSubstr("Level up"), testing::Not(testing::HasSubstr("merge"))));
    // The text's preferred height must not exceed its rectangle, so a longer wording that would
    // spill over the card fails here.
    EXPECT_LE(words.PreferredSize().y, advice->Get<UIRect>()->Size().y);
    EXPECT_EQ(play.Errors(), "");
}

TEST_F(BuildingWindows, TheCoinsForAVideoWaitForAVideo) {
    BuildingGame& play = Enter();
    DesktopAdNetwork::Installed().hasAdvertisements = false;
    auto* offer = WindowMgr::instance().OpenUI<MoreCoinsPanel>(WindowAssetName::BuildingMoreCoinsPanelAds);
    ASSERT_TRUE(offer);
    play.Wait(0.5f);
    // The claim button follows the ad supply in both directions of time: it starts disabled and
    // becomes usable in the same window once a video is available, without reopening it.
    EXPECT_FALSE(offer->btnClaim->IsInteractable());
    DesktopAdNetwork::Installed().hasAdvertisements = true;
    play.Wait(0.5f);
    EXPECT_TRUE(offer->btnClaim->IsInteractable());
    const int coins = GlobalOperater::coin();
    // The reward is read before the claim, because the claim changes today's count in the same
    // calculator.
    const int reward = MoreCoinsCalculator::instance().GetGoldValue();
    play.Tap("BtnClaim");
    play.WatchAd();
    play.Wait(3);
    EXPECT_FALSE(play.IsOpen(WindowAssetName::BuildingMoreCoinsPanelAds));
    // Workers go on laying paid bricks during the 3 s wait, so the gain may exceed the reward but
    // must not fall short of it.
    EXPECT_GE(GlobalOperater::coin() - coins, reward);
    EXPECT_EQ(MoreCoinsCalculator::instance().CountToday(), 1);
}

TEST_F(BuildingWindows, WhileAVideoIsOnItsWayTheWindowsOtherButtonWaitsAndTheVideoStillPays) {
    using Window = BuildingCoinWindow;
    // Each case names a window, its opening arguments, its video button and a way to reach the
    // competing button. The casts are on references, so a window of the wrong class throws instead
    // of yielding null.
    const struct {
        WindowAssetName window;
        Args args;
        std::string_view video;
        Ref<Button> (*other)(Window&);
    } cases[] = {
        {WindowAssetName::BuildingHostingPanel,
         {7, false},
         "BtnAD",
         [](Window& w) -> Ref<Button> { return dynamic_cast<BuildingHostingPanel&>(w).btnGet; }},
        {WindowAssetName::BuildingPlayerLvUpPanel,
         {},
         "BtnAD",
         [](Window& w) -> Ref<Button> { return dynamic_cast<PlayerLvUpPanel&>(w).btnClaim; }},
        {WindowAssetName::BuildingMoreCoinsPanelAds,
         {},
         "BtnClaim",
         [](Window& w) -> Ref<Button> { return dynamic_cast<MoreCoinsPanel&>(w).btnNoThanks; }},
    };
    BuildingGame& play = Enter();
    // A level-up from level 1 shows no video button, so the player must be at 2 or higher for the
    // level-up case to have a BtnAD to tap.
    PlayerLvManager::instance().setCurPlayerLv(2);
    for (const auto& [name, args, video, other] : cases) {
        SCOPED_TRACE(static_cast<int>(name));
        auto* window = dynamic_cast<Window*>(WindowMgr::instance().OpenUI(name, args));
        ASSERT_TRUE(window);
        play.Wait(0.5f);
        const Ref<Button> waiting = other(*window);
        const int coins = GlobalOperater::coin();
        play.Tap(video);
        // Checked between the tap and the video, the stretch in which a press on the other button
        // could close the window or pay a second time.
        EXPECT_FALSE(waiting->IsInteractable());
        play.WatchAd();
        play.Wait(3);
        EXPECT_FALSE(play.IsOpen(name));
        EXPECT_GT(GlobalOperater::coin(), coins);
    }
}

TEST_F(BuildingWindows, AnUpgradeAtItsLastLevelIsGreyAndTapsDoNothing) {
    BuildingGame& play = Enter({.progress = 100, .workerCntLv = SiteSetup::kHighest});
    // With the coins at their maximum, a grey button can only come from the level and not from the
    // price.
    GlobalOperater::setCoin(Saturate::kMax);
    const WorkerLvBtnComp& workers = MainWindow()._workerCntBtnComp;
    EXPECT_EQ(workers.textLv->GetText(), "MAX");
    EXPECT_EQ(workers.textGoldGray->GetText(), "0");
    EXPECT_FALSE(workers.btn->IsInteractable());
    EXPECT_TRUE(workers.grayTextRoot->IsActive());
    // Tapped by screen position, as a player would, although the button is not interactable.
    play.Tap(workers.btn->GetRect().ScreenCenter());
    play.Wait(1);
    // The main window being the only one open shows that the tap did not bring up a coin offer
    // either.
    EXPECT_EQ(play.Windows(), std::vector<std::string>{"BuildingMainUI"});
    EXPECT_EQ(GlobalOperater::coin(), Saturate::kMax);
}

TEST_F(BuildingWindows, WelcomeBackPaysOnceThriceForAVideoAndPlainlyWhenItFails) {
    // A plain claim pays once the shown sum, a watched video three times, and a video that fails
    // falls back to once.
    const struct {
        std::string_view button;
        bool failsToShow;
        int multiple;
    } cases[] = {{"BtnClaim", false, 1}, {"BtnAD", false, 3}, {"BtnAD", true, 1}};
    for (const auto& [button, failsToShow, multiple] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", button, failsToShow));
        BuildingGame& play = Enter();
        play.LeaveAndReturn(60);
        play.Wait(1);
        const auto* welcome =
            dynamic_cast<BuildingHostingPanel*>(WindowMgr::instance().Find(WindowAssetName::BuildingHostingPanel));
        ASSERT_TRUE(welcome);
        // std::stoi reads leading digits and stops at the first other character, so the sum must
        // be displayed as a plain number for the comparison below to hold.
        const int shown = std::stoi(welcome->textGold->GetText());
        ASSERT_GT(shown, 0);
        const int coins = GlobalOperater::coin();
        const int progress = BuildingRecord().currentBuildingProgress;
        DesktopAdNetwork::Installed().failsToShow = failsToShow;
        play.Tap(button);
        // When the video fails there is nothing to watch, and the window has to finish on its own.
        if (button == "BtnAD" && !failsToShow) play.WatchAd();
        // A second tap during the coins' flight.
        play.Frames(2);
        // The button may already be gone or disabled after two frames. If it can still be tapped,
        // the second tap must not add to the sum checked below.
        if (play.CanTap(button)) play.Tap(button);
        play.Wait(3);
        DesktopAdNetwork::Installed().failsToShow = false;
        EXPECT_FALSE(play.IsOpen(WindowAssetName::BuildingHostingPanel));
        // The workers go on building under the window, and each brick pays too.
        const int laid = BuildingRecord().currentBuildingProgress - progress;
        // With 50 shown, a watched video and 4 bricks laid meanwhile, the gain must be exactly 150
        // + GetEarningGold(4). An exact match is possible because the bricks are counted from the
        // record.
        EXPECT_EQ(GlobalOperater::coin() - coins,
                  multiple * shown + GoldEarningLvManager::instance().GetEarningGold(laid));
        game.reset();
    }
}

TEST_F(BuildingWindows, OnlyLaterLevelUpsOfferTheVideo) {
    std::vector<float> claimHeights;
    for (const int level : {1, 2}) {
        BuildingGame& play = Enter();
        PlayerLvManager::instance().setCurPlayerLv(level);
        // Adds the whole experience range of the level at once, which is enough to make the
        // level-up button available.
        PlayerLvManager::instance().AddExp(PlayerLvManager::instance().GetExpRange(level));
        play.Wait(0.2f);
        play.Play("tap btnLevelUp \n wait 1 \n expect window BuildingPlayerLvUpPanel");
        EXPECT_EQ(play.CanTap("BtnAD"), level > 1) << level;
        // The star shows the level reached; without the video button the claim moves up into its band.
        auto& window =
            *dynamic_cast<PlayerLvUpPanel*>(WindowMgr::instance().Find(WindowAssetName::BuildingPlayerLvUpPanel));
        EXPECT_EQ(window.textLevel->PlainText(), std::to_string(level + 1));
        claimHeights.push_back(window.btnClaim->Object().Get<UIRect>()->ScreenBounds().Center().y);
        // Read before claiming, since the gold belongs to the current level and the player ends up
        // one level higher.
        const int reward = PlayerLvManager::instance().GetCurrentLvGold();
        const int before = GlobalOperater::coin();
        play.Play("tap BtnClaim \n wait 3");
        EXPECT_EQ(PlayerLvManager::instance().curPlayerLv(), level + 1);
        EXPECT_GE(GlobalOperater::coin() - before, reward);
        game.reset();
    }
    // Entry 0 is the level-up from level 1, without a video button. Screen y grows upwards here,
    // so its claim button must sit more than 20 pixels above that of entry 1.
    EXPECT_GT(claimHeights[0], claimHeights[1] + 20);
}

TEST_F(BuildingWindows, TheWayHomeLeavesTheBuildingRunningUnderTheHomeWindow) {
    for (const std::string_view button : {"BtnHome", "btnBackTo2048"}) {
        BuildingGame& play = Enter();
        // Marks the player as having come from the home screen; both buttons must then lead there
        // while the logic world and its main window stay alive underneath.
        BuildingManager::instance().m_fromGame = MainGameTypeDefine::e_Home;
        play.Tap(button);
        play.Wait(1);
        EXPECT_TRUE(InstanceGetter<BuildingLogicWorld>::instance()) << button;
        EXPECT_TRUE(play.IsOpen(WindowAssetName::BuildingMainUI)) << button;
        game.reset();
    }
}

TEST_F(BuildingWindows, FinishingTheFirstBuildingDuringTheGuideShowsEveryControl) {
    BuildingGame& play = Enter({.progress = -1, .workerCntLv = 5, .knowsTheGuide = false});
    // One element is missing at the start and the guide has not been played, so the building ends
    // while guide steps are still open.
    ASSERT_TRUE(play.WaitUntil([] { return BuildingGame::World().isBuildFinish(); }, 120));
    play.Wait(1);
    BuildingMainUIPanel& window = MainWindow();
    for (const Ref<UIRect>& group : {window.left, window.right}) EXPECT_TRUE(group->Object().IsActive());
    EXPECT_TRUE(window.btnPlay->Object().IsActive());
    EXPECT_TRUE(play.CanTap("btnNextBuilding"));
    using enum BuildingGuideDefine;
    // None of these steps was tapped through; finishing the building has to mark them finished, or
    // the controls they introduce could stay hidden.
    for (const auto step : {screen_speedup, playerlvUp, worker_cnt_lvUp, play_start}) {
        EXPECT_TRUE(BuildingGuideManager::instance().HasGuideFinished(step));
    }
    play.Play("tap btnNextBuilding \n wait 4 \n expect scene Building_windmill");
}

TEST_F(BuildingWindows, AGuideStepThatThePlayerHasOutgrownIsSkipped) {
    BuildingGame& play = Enter({.progress = 20, .knowsTheGuide = false});
    // The level is raised after entering, while the guide is already under way, so the skip must
    // be decided when the step comes up and not once at the start.
    PlayerLvManager::instance().setCurPlayerLv(3);
    ASSERT_TRUE(play.WaitUntil([&] { return play.CanTap("GuideTapSpeedUp/Btn"); }, 60));
    play.Play("tap GuideTapSpeedUp/Btn \n wait 1");
    EXPECT_TRUE(BuildingGuideManager::instance().HasGuideFinished(BuildingGuideDefine::playerlvUp));
    // After the speed-up step the guide goes directly to the worker count, with the player
    // level-up step marked as finished and never shown.
    EXPECT_TRUE(play.CanTap("GuideWorkerCntLvUp/Btn"));
}

TEST_F(BuildingWindows, OnlyABeginnerIsPointedAtThePlayButtonAndOnlyAfterAWhile) {
    for (const int bestBall : {1, 50}) {
        BuildingGame& play = Enter({.progress = 100}, [&] { Prefs::SetInt("BestLockBallCfgId", bestBall); });
        const Ref<SceneObject> arrow = MainWindow().playArrowObj;
        // Enter() has already spent half a second, so the arrow is checked about 2.5 s and 4.5 s
        // after entering. It must appear between the two, and only for the lower best ball.
        play.Wait(2);
        EXPECT_FALSE(arrow->IsActive()) << bestBall;
        play.Wait(2);
        EXPECT_EQ(arrow->IsActive(), bestBall == 1) << bestBall;
        game.reset();
    }
}

TEST_F(BuildingWindows, AFinishedBuildingOffersTheWaysToItsNeighboursAndBackToWork) {
    BuildingGame& play = Enter({.building = 3, .progress = 100});
    const struct {
        int building;
        bool hasPrevious;
        bool hasNext;
    } cases[] = {{1, false, true}, {2, true, true}};
    // Building 3 is under way, so 1 and 2 count as finished. Building 1 has nothing before it,
    // while 2 has a neighbour on each side.
    for (const auto& [building, hasPrevious, hasNext] : cases) {
        SCOPED_TRACE(building);
        ASSERT_TRUE(BuildingManager::instance().ChangeBuindingSceneTo(building));
        play.WaitUntilEntered();
        play.Wait(1);
        EXPECT_TRUE(play.CanTap("btnNextBuilding"));
        EXPECT_TRUE(play.CanTap("BtnBack"));
        // A finished building has no work left to speed up, so the worker upgrade must not be
        // tappable there.
        EXPECT_FALSE(play.CanTap("btnWorkers"));
        EXPECT_EQ(play.CanTap("btnPrv"), hasPrevious);
        EXPECT_EQ(play.CanTap("btnNext"), hasNext);
    }
    // The back button leads to the building under way, number 3, and not to the one visited
    // before.
    play.Play("tap BtnBack \n wait 4 \n expect scene Building_town_hall");
}

TEST_F(BuildingWindows, NextToBuildGoesOnlyToABuildingThatIsOpenToThePlayer) {
    // The world builds out of id order, so the building after this one by id is not yet open when this one ends.
    BuildingGame& play = Enter({.building = 1}, [&] {
        // Works because `game` is already constructed when this runs. The override must be in
        // place before the world config is used, so it comes ahead of the progress changes.
        game->Override(
            "data/buildingworldconfig.json",
            R"([{"id": 1, "icon": "world_valley", "title_color": 1, "title": "Valley", "builds": [1, 3, 2], "locked": false}])");
        // Full progress is saved for building 1, so entering completes it and the configured order
        // [1, 3, 2] decides what comes next.
        BuildingGameData::instance().setCurProgress(BuildingDB::instance().GetModelOfBuilding(1)->totalElem());
        BuildingSaveDataGetter::instance().Save();
    });
    // By id the neighbour would be 2, but the order opens 3. The rest of the test depends on this
    // difference, hence the ASSERT.
    ASSERT_EQ(BuildingGameData::instance().curLvID(), 3);
    ASSERT_TRUE(play.CanTap("btnNextBuilding"));
    play.Play("tap btnNextBuilding \n wait 4 \n expect scene Building_cottage");
    // Building 2 is not open yet, so the button leaves the player in building 1. Once the current
    // id is set to 2 below, the same button goes there.
    EXPECT_EQ(BuildingManager::instance().currentBuildingID(), 1);

    BuildingGameData::instance().setCurLvID(2);
    play.Play("tap btnNextBuilding \n wait 4 \n expect scene Building_windmill");
}

TEST_F(BuildingWindows, ASecondVisitOffersNoAdsThenTheWheel) {
    // The stored flag makes this count as a later visit. The two windows come one after the other:
    // the wheel opens only once the first offer is closed.
    BuildingGame& play = Enter({.progress = 100}, [] { Prefs::SetInt("NewBuildingUser", 1); });
    ASSERT_TRUE(play.IsOpen(WindowAssetName::RemoveAdsUI));
    play.Play("tap OfferClose \n wait 1");
    EXPECT_TRUE(play.IsOpen(WindowAssetName::WheelFortuneUIPanel));
}

TEST_F(BuildingWindows, TheProgressWidgetShowsAWholeBuildingOnlyWhenItIsWhole) {
    BuildingGame& play = Enter();
    const int total = BuildingDB::instance().GetModelOfBuilding(1)->totalElem();
    SceneObject& widget =
        ShowBuildingProgress(kit::FeatureButton(MainWindow().Object(), "Town", "Building", "", {})).Object();
    // The percentage must round down: 399 of 400 elements is 99.75%, which ordinary rounding would
    // show as 100% before the building is whole.
    for (const auto& [progress, text] : {std::pair{total - 1, "99%"}, std::pair{total, "100%"}}) {
        // Writes the progress straight into the record, so the widget does not learn of it until
        // Refresh() is called.
        BuildingRecord().currentBuildingProgress = progress;
        widget.Get<BuildingState>()->Refresh();
        play.Frames();
        EXPECT_TRUE(play.Shows(text)) << progress;
        // The animation draws attention in two cases, a whole building or an upgrade within reach,
        // so at 99% the expected state depends on the game data.
        EXPECT_EQ(widget.Get<Animator>()->IsEnabled(),
                  progress == total || GameDataMgr::instance().CanUpgradeBuildingParam());
    }
}

TEST_F(BuildingWindows, TheHomeWindowsTownCardLeavesAFinishedBuildingForTheOneUnderWay) {
    BuildingGame& play = Enter({.building = 3, .progress = 100});
    // Shows the finished building 1 while 3 is still under way, so that the card has two possible
    // destinations.
    ASSERT_TRUE(BuildingManager::instance().ChangeBuindingSceneTo(1));
    play.WaitUntilEntered();
    play.Wait(1);
    play.Play("tap BtnHome \n wait 1 \n expect window BuildingGamesPanel \n tap Town \n wait 4");
    // The home window must be gone after the change of scene, leaving the main window alone; the
    // scene check then tells building 3 from building 1.
    EXPECT_EQ(play.Windows(), std::vector<std::string>{"BuildingMainUI"});
    play.Play("expect scene Building_town_hall");
    EXPECT_EQ(play.Errors(), "");
}

}  // namespace
}  // namespace yard
