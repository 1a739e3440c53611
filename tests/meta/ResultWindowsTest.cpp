// The level-up and game-over windows as the ball game opens them, and their rewards across a kill in every game.
#include <gmock/gmock.h>

#include "building/BuildingManager.h"
#include "core/helpers/EnumName.h"
#include "core/helpers/Saturate.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/system/Time.h"
#include "engine/ui/UIRect.h"
#include "gamedata/GameDataMgr.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/billiards/BilliardsCaster.h"
#include "games/billiards/BilliardsMgr.h"
#include "games/hex/HexGameDataMgr.h"
#include "meta/results/PromisedRewards.h"
#include "meta/results/ResultRules.h"
#include "shell/windows/WindowMgr.h"
#include "support/BallGame.h"
#include "support/BilliardsGame.h"
#include "support/HexGame.h"

namespace yard {
namespace {

using Window = WindowAssetName;

int Coins() {
    return GameDataMgr::instance().gameData().coin();
}

/// Two 1s that touch make the 2 that finishes the first level.
const BallSetup kLevelUpAtOnce = {.board = {{1, {-0.34f, 0.35f}}, {1, {0.34f, 0.35f}}, {6, {2.4f, 0.6f}}},
                                  .prefs = {{"ball_exp", 19}},
                                  .skipsGuide = true};

/// Until the reward waits; the day's claims so far choose the offer.
void OpenLevelUp(BallGame& game, int claimsToday) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen(Window::BallGameLevelUpUI); }));
    GameDataMgr::instance().gameData().setClickNoThansTimes(claimsToday);
}

/// The coins of the first level-up.
int FirstLevelUpCoins() {
    return LevelUpCoins(BuildingManager::instance().GetLevelUpNeedGold(), 20);
}

struct Claim {
    const char* name;
    /// The lvuptrigger row that the claim meets.
    int claimsToday;
    /// What the player does after the claim, up to the coins' flight.
    const char* answer;
    int factor = 1;
};

void PrintTo(const Claim& claim, std::ostream* out) {
    *out << claim.name;
}

struct LevelUpTest : testing::TestWithParam<Claim> {};

TEST_P(LevelUpTest, TheRewardIsPaidOnceWhateverOpensAboveTheWindow) {
    BallGame game(kLevelUpAtOnce);
    OpenLevelUp(game, GetParam().claimsToday);
    ASSERT_GT(FirstLevelUpCoins(), 0);
    const int before = Coins();

    // A window that opens and closes above the reward before the claim pays nothing.
    WindowMgr::instance().OpenUI(Window::SettingUI);
    game.Play("wait 0.5 \n tap SettingsClose \n wait 4.5");
    EXPECT_EQ(Coins(), before);

    game.Play(GetParam().answer);
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsOpen(Window::BallGameLevelUpUI); }));
    game.Wait(2);
    EXPECT_EQ(Coins(), before + GetParam().factor * FirstLevelUpCoins());
    EXPECT_EQ(Prefs::GetInt("Coin"), Coins());
    EXPECT_EQ(game.Windows(), std::vector<std::string>{"BallUI"});
    EXPECT_TRUE(game.WaitForBall());
    EXPECT_EQ(game.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Claim, LevelUpTest,
    testing::Values(Claim{"NoOffer", 0, "tap Claim"},
                    Claim{"Gift", 2, "tap Claim \n wait 1 \n expect window NoviceGiftUI \n tap GiftClose"},
                    Claim{"Interstitial", 4, "tap Claim \n wait 1.5 \n tap AdClose"},
                    Claim{"RemoveAds", 6, "tap Claim \n wait 1 \n expect window RemoveAdsUI \n tap OfferClose"},
                    Claim{"Video", 6, "tap ClaimVideo \n wait 3.5 \n tap AdClose", 3}),
    [](const auto& test) { return test.param.name; });

TEST(LevelUp, AClaimThatMeetsNoTriggerRowMeetsNoOffer) {
    BallSetup setup = kLevelUpAtOnce;
    setup.files["data/lvuptriggerconfig.json"] =
        R"([{"id": 1, "triggerEventType": 3}, {"id": 3, "triggerEventType": 3}])";
    BallGame game(setup);
    OpenLevelUp(game, 1);
    const int before = Coins();
    game.Play("wait 4.5 \n tap Claim \n wait 3");
    EXPECT_FALSE(game.IsOpen(Window::RemoveAdsUI));
    EXPECT_FALSE(game.IsOpen(Window::BallGameLevelUpUI));
    EXPECT_EQ(Coins(), before + FirstLevelUpCoins());
    EXPECT_EQ(Prefs::GetInt("ClickNoThanksTime"), 2);
    EXPECT_EQ(game.Errors(), "");
}

TEST(LevelUp, OverAWindowThatStopsTimeTheWindowStillComesInPaysAndCloses) {
    BallGame game(kLevelUpAtOnce);
    OpenLevelUp(game, 1);
    Time::SetScale(0);
    const int before = Coins();
    game.Play("wait 4.5");
    TestApp::KeepPicture("levelup");
    game.Play("tap Claim \n wait 3");
    EXPECT_FALSE(game.IsOpen(Window::BallGameLevelUpUI));
    EXPECT_GT(Coins(), before);
    Time::SetScale(1);
    EXPECT_EQ(game.Errors(), "");
}

TEST(GameOver, GoingHomePaysEndsTheRunAndClosesTheBallScreen) {
    BallGame game(RunAtItsEnd());
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen(Window::ClearBallUI); }));
    const int before = Coins();
    game.Play("wait 1.6 \n tap Decline \n wait 3.6 \n expect window BallGameOverUI \n tap GoHome");
    // The ball screen goes with the reward, before the building world begins to load.
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsOpen(Window::BallGameOverUI); }));
    EXPECT_FALSE(game.IsOpen(Window::BallUI));
    EXPECT_TRUE(game.IsOpen(Window::LoadingUI));
    EXPECT_TRUE(game.WaitUntil([&] { return Scenes::ActiveName() != "2048Ball"; }));
    game.Wait(1);
    const int reward = GameOverCoins(BuildingManager::instance().GetLevelUpNeedGold(), 2);
    EXPECT_GT(reward, 0);
    EXPECT_EQ(Coins(), before + reward);
    EXPECT_THAT(game.Windows(), testing::Not(testing::Contains("BallUI")));
    EXPECT_EQ(Prefs::GetInt("ball_bestScore"), 5000);
    EXPECT_EQ(Prefs::GetInt("ball_score"), 0);
    EXPECT_EQ(BallSave().lockBallCfgId(), 1);
    EXPECT_EQ(Prefs::GetInt("StartLevel"), 3);
    EXPECT_EQ(Prefs::GetString("ballList"), R"({"m_listBalls":[]})");
    EXPECT_EQ(game.Errors(), "");
}

TEST(GameOver, AClaimPaysOnceAndStartsANewRunInPlace) {
    BallGame game(RunAtItsEnd());
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen(Window::ClearBallUI); }));
    const int before = Coins();
    game.Play("wait 1.6 \n tap Decline \n wait 1 \n tap ClaimVideo \n wait 3.5 \n tap AdClose \n wait 4");
    EXPECT_EQ(Coins(), before + 2 * GameOverCoins(BuildingManager::instance().GetLevelUpNeedGold(), 2));
    EXPECT_EQ(game.Windows(), std::vector<std::string>{"BallUI"});
    EXPECT_TRUE(game.WaitForBall());
    EXPECT_THAT(BoardIds(), testing::IsEmpty());
    EXPECT_EQ(BallSave().score(), 0);
    EXPECT_EQ(BallSave().bestScore(), 5000);
    EXPECT_EQ(game.Errors(), "");
}

TEST(GameOver, OverAWindowThatStopsTimeTheWayOnStillComes) {
    BallGame game(RunAtItsEnd());
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen(Window::ClearBallUI); }));
    Time::SetScale(0);
    game.Play("wait 1.6 \n tap Decline \n wait 3.6 \n expect window BallGameOverUI \n tap GoHome");
    EXPECT_TRUE(game.WaitUntil([&] { return !game.IsOpen(Window::BallGameOverUI); }));
    Time::SetScale(1);
    EXPECT_EQ(game.Errors(), "");
}

int UpgradeGold() {
    return BuildingManager::instance().GetLevelUpNeedGold();
}

/// A piece on 43 meets two 1s and makes the score level's last experience.
const HexSetup kHexLevelUpAtOnce{
    .board = {{44, 1}, {45, 1}}, .move = {1}, .prefs = {{"hex_Scorelevel", 1}, {"hex_exp", 24}}};

/// 37 pieces of which no two that touch are alike.
HexSetup FullHexBoard() {
    HexSetup setup{.prefs = {{"hex_Gamelevel", 3}}};
    const int rowLengths[] = {4, 5, 6, 7, 6, 5, 4};
    for (int row = 1; row <= 7; ++row) {
        for (int column = 1; column <= rowLengths[row - 1]; ++column) {
            const int cell = row * 10 + column;
            setup.board[cell] = 1 + cell % 6;
        }
    }
    return setup;
}

/// A 3 straight ahead, which a wild ball takes to the merge that ends the first level.
const BilliardsSetup kBilliardsLevelUp{.balls = {{3, 0, 0, 1}}, .shots = 8, .wildBalls = 1, .exp = 8};
/// The last shot of a run that won a level.
const BilliardsSetup kBilliardsLastShot{.balls = {{3, 0, 0, 1}}, .shots = 1, .level = 2, .lastLevel = 1};

void OpenBilliardsLevelUp(Game& game) {
    ASSERT_TRUE(dynamic_cast<BilliardsGame&>(game).WaitForShot());
    game.Tap("WildBall");
    AimAt(game, 90);
    ShootBall(game);
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen(Window::BilliardsGameLevelUpUI); }, 6));
}

/// Answers the reward that the window shows.
int OpenBilliardsGameOver(Game& game) {
    EXPECT_TRUE(dynamic_cast<BilliardsGame&>(game).WaitForShot());
    AimAt(game, 0);
    ShootBall(game);
    EXPECT_TRUE(game.WaitUntil([&] { return game.CanTap("Decline"); }, 8));
    const int reward = Saturate::ToInt(BilliardsCaster::Prepare().GetGameOverCoin());
    EXPECT_GT(reward, 0);
    game.Tap("Decline");
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsOpen(Window::BilliardsGameOverUI); }));
    return reward;
}

void OpenClearThenGameOver(Game& game, WindowAssetName offer) {
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen(offer); }));
    game.Play("wait 1.6 \n tap Decline \n wait 3.6");
}

struct KillAtAReward {
    const char* moment;
    std::function<std::unique_ptr<Game>()> start;
    /// Plays up to the kill, and answers the coins that the next start must hold.
    std::function<int(Game&)> play;
    /// The next start pays what the window had shown, and says so.
    bool paysAtStart = true;
    /// What else the next start must show.
    std::function<void(Game&)> check = [](Game&) {};
};

std::unique_ptr<Game> StartBall(const BallSetup& setup) {
    return std::make_unique<BallGame>(setup);
}

std::unique_ptr<Game> StartHex(const HexSetup& setup) {
    return std::make_unique<HexGame>(setup);
}

std::unique_ptr<Game> StartBilliards(const BilliardsSetup& setup) {
    return std::make_unique<BilliardsGame>(setup);
}

/// The coins after the ball game's first level-up, claimed with `answer`.
int BallLevelUpThen(Game& game, int claimsToday, std::string_view answer, int factor) {
    OpenLevelUp(dynamic_cast<BallGame&>(game), claimsToday);
    EXPECT_GT(FirstLevelUpCoins(), 0);
    const int coins = Coins() + factor * FirstLevelUpCoins();
    game.Play(answer);
    return coins;
}

void ExpectANewBallRun(Game& game) {
    EXPECT_EQ(BallSave().score(), 0);
    EXPECT_THAT(BoardIds(), testing::IsEmpty());
    game.Wait(3);
    EXPECT_FALSE(game.IsOpen(Window::ClearBallUI));
}

void ExpectANewHexRun(Game& game) {
    EXPECT_EQ(HexGameDataMgr::instance().Score(), 0);
    EXPECT_TRUE(CurrentHexBoard().empty());
    game.Wait(2);
    EXPECT_FALSE(game.IsOpen(Window::HexClearUI));
}

/// The run of `RunAtItsEnd`, one merge short of level 4 (the need of level 3 in levelconfig.json is 50).
BallSetup RunAtItsEndALevelAhead() {
    BallSetup setup = RunAtItsEnd();
    setup.prefs["ball_exp"] = 49;
    return setup;
}

/// The game-over window of the run, under which a merge still under way lands and raises the level from 3 to 4: the
/// level-up window opens over the game over.
void OpenGameOverThenLevelUpUnderIt(Game& game) {
    OpenClearThenGameOver(game, Window::ClearBallUI);
    ASSERT_TRUE(game.IsOpen(Window::BallGameOverUI));
    ASSERT_TRUE(MeetAPairOnTheBoard());
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen(Window::BallGameLevelUpUI); }, 3));
    EXPECT_EQ(BallSave().level(), 4);
}

// With the upgrades at their first rows (golds 24, 5 and 28 in worker_attrlvconfig.json, worker_countlvconfig.json and
// gold_earninglvconfig.json): the level-up to 4 pays 6 (the exp of level 3, 50), the game over of the run from level 1
// to 3 pays 9.
constexpr int kLevelUpTo4Coins = 6;
constexpr int kGameOverAt3Coins = 9;

TEST(RewardAcrossAKill, IsPaidOnceInEveryGameWheneverTheKillComes) {
    const KillAtAReward kills[] = {
        {"the ball game's level-up window", [] { return StartBall(kLevelUpAtOnce); },
         [](Game& game) { return BallLevelUpThen(game, 0, "wait 1", 1); }},
        {"its coins flying after a claim", [] { return StartBall(kLevelUpAtOnce); },
         [](Game& game) { return BallLevelUpThen(game, 0, "wait 4.5 \n tap Claim \n wait 0.3", 1); }, false},
        {"its remove-ads offer", [] { return StartBall(kLevelUpAtOnce); },
         [](Game& game) {
             return BallLevelUpThen(game, 6, "wait 4.5 \n tap Claim \n wait 1 \n expect window RemoveAdsUI", 1);
         }},
        {"its video playing", [] { return StartBall(kLevelUpAtOnce); },
         [](Game& game) {
             const int coins = BallLevelUpThen(game, 0, "wait 1 \n tap ClaimVideo \n wait 1", 1);
             EXPECT_TRUE(game.CanTap("AdClose"));
             return coins;
         }},
        {"its video paid", [] { return StartBall(kLevelUpAtOnce); },
         [](Game& game) {
             const int coins = BallLevelUpThen(game, 0, "wait 1 \n tap ClaimVideo \n wait 3.5 \n tap AdClose", 3);
             EXPECT_TRUE(game.WaitUntil([&] { return Coins() == coins; }));
             return coins;
         },
         false},
        {"the hexagon game's level-up window", [] { return StartHex(kHexLevelUpAtOnce); },
         [](Game& game) {
             const int coins = Coins() + LevelUpCoins(UpgradeGold(), 25);
             EXPECT_TRUE(dynamic_cast<HexGame&>(game).WaitForMove());
             DropHexMove(game, 43);
             EXPECT_TRUE(game.WaitUntil([&] { return game.IsOpen(Window::HexGameLevelUpUI); }));
             game.Wait(1);
             return coins;
         },
         true, [](Game&) { EXPECT_EQ(HexGameDataMgr::instance().ScoreLevel(), 2); }},
        {"the billiards level-up window", [] { return StartBilliards(kBilliardsLevelUp); },
         [](Game& game) {
             OpenBilliardsLevelUp(game);
             game.Wait(1);
             return Coins() + Saturate::ToInt(BilliardsCaster::Prepare().GetLevelUpCoin());
         },
         true, [](Game&) { EXPECT_EQ(BilliardsCaster::Prepare().curLv, 2); }},
        {"the billiards level-up, in the frame that raised the level", [] { return StartBilliards(kBilliardsLevelUp); },
         [](Game& game) {
             OpenBilliardsLevelUp(game);
             // The merge, and with it the level, comes back.
             return Coins();
         },
         false, [](Game&) { EXPECT_EQ(BilliardsCaster::Prepare().curLv, 1); }},
        {"the billiards game-over window", [] { return StartBilliards(kBilliardsLastShot); },
         [](Game& game) {
             const int coins = Coins() + OpenBilliardsGameOver(game);
             game.Wait(1);
             return coins;
         },
         true, [](Game&) { EXPECT_EQ(BilliardsCaster::Prepare().ShootCount(), 20); }},
        {"the billiards game-over, in the frame that opened it", [] { return StartBilliards(kBilliardsLastShot); },
         [](Game& game) {
             OpenBilliardsGameOver(game);
             // The run comes back with its last shot unplayed, and its end pays.
             return Coins();
         },
         false, [](Game&) { EXPECT_EQ(BilliardsCaster::Prepare().ShootCount(), 1); }},
        {"the billiards game-over's coins flying", [] { return StartBilliards(kBilliardsLastShot); },
         [](Game& game) {
             const int coins = Coins() + OpenBilliardsGameOver(game);
             game.Play("wait 3.2 \n tap Claim \n wait 0.3");
             return coins;
         },
         false, [](Game&) { EXPECT_EQ(BilliardsCaster::Prepare().lastPlayerlv, 2); }},
        // A run whose end was shown is over: the next start pays and begins a new one.
        {"the ball game-over window", [] { return StartBall(RunAtItsEnd()); },
         [](Game& game) {
             OpenClearThenGameOver(game, Window::ClearBallUI);
             EXPECT_TRUE(game.IsOpen(Window::BallGameOverUI));
             return Coins() + GameOverCoins(UpgradeGold(), 2);
         },
         true, ExpectANewBallRun},
        {"the ball game-over's video paid", [] { return StartBall(RunAtItsEnd()); },
         [](Game& game) {
             OpenClearThenGameOver(game, Window::ClearBallUI);
             const int coins = Coins() + 2 * GameOverCoins(UpgradeGold(), 2);
             game.Play("wait 1 \n tap ClaimVideo \n wait 3.5 \n tap AdClose");
             return coins;
         },
         false, ExpectANewBallRun},
        {"the hexagon game-over window", [] { return StartHex(FullHexBoard()); },
         [](Game& game) {
             OpenClearThenGameOver(game, Window::HexClearUI);
             EXPECT_TRUE(game.IsOpen(Window::HexGameOverUI));
             return Coins() + GameOverCoins(UpgradeGold(), 3);
         },
         true, ExpectANewHexRun},
        {"the ball game-over's coins flying", [] { return StartBall(RunAtItsEnd()); },
         [](Game& game) {
             OpenClearThenGameOver(game, Window::ClearBallUI);
             const int coins = Coins() + GameOverCoins(UpgradeGold(), 2);
             game.Play("tap Claim \n wait 0.3");
             return coins;
         },
         false, ExpectANewBallRun},
        {"the hexagon game-over's coins flying", [] { return StartHex(FullHexBoard()); },
         [](Game& game) {
             OpenClearThenGameOver(game, Window::HexClearUI);
             const int coins = Coins() + GameOverCoins(UpgradeGold(), 3);
             game.Play("tap Claim \n wait 0.3");
             return coins;
         },
         false, ExpectANewHexRun},
        // The window's run is its own however far merges under it raised the level.
        {"a merge raising the level under the ball game-over window",
         [] { return StartBall(RunAtItsEndALevelAhead()); },
         [](Game& game) {
             const int coins = Coins() + kLevelUpTo4Coins + kGameOverAt3Coins;
             OpenGameOverThenLevelUpUnderIt(game);
             game.Wait(0.5f);
             return coins;
         },
         true, ExpectANewBallRun},
        {"the game over's coins flying after the level-up it saw", [] { return StartBall(RunAtItsEndALevelAhead()); },
         [](Game& game) {
             const int coins = Coins() + kLevelUpTo4Coins + kGameOverAt3Coins;
             OpenGameOverThenLevelUpUnderIt(game);
             game.Play("wait 4.5 \n tap Claim");
             EXPECT_TRUE(game.WaitUntil([&] { return !game.IsOpen(Window::BallGameLevelUpUI); }));
             game.Play("tap Claim \n wait 0.3");
             EXPECT_TRUE(game.IsOpen(Window::BallGameOverUI));
             EXPECT_EQ(Coins(), coins);
             return coins;
         },
         false, ExpectANewBallRun},
    };
    for (const KillAtAReward& kill : kills) {
        SCOPED_TRACE(kill.moment);
        const std::unique_ptr<Game> game = kill.start();
        const int coins = kill.play(*game);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        ASSERT_GT(UpgradeGold(), 0) << "every reward would be nothing";
        game->RestartAfterKill();
        game->WaitUntilLoaded();
        game->Wait(0.5f);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(game->Shows("a reward you had not claimed"), kill.paysAtStart);
        EXPECT_FALSE(Prefs::HasKey(PromisedRewards::kKey));
        for (const Window window : {Window::BallGameLevelUpUI, Window::HexGameLevelUpUI, Window::BilliardsGameLevelUpUI,
                                    Window::BallGameOverUI, Window::HexGameOverUI, Window::BilliardsGameOverUI}) {
            EXPECT_FALSE(game->IsOpen(window)) << EnumName(window);
        }
        kill.check(*game);
        EXPECT_EQ(Coins(), coins) << "paid twice";
        EXPECT_EQ(game->Warnings(), "") << "the kill damaged nothing";
    }
}

/// What a game keeps of its run, in the preference store and the billiards file, but for the waiting ball or move,
/// which a new run draws anew.
using StoredRecord = std::map<std::string, std::string>;

StoredRecord RecordOf(const Game& game) {
    StoredRecord record;
    for (const auto& [key, value] : Prefs::All()) {
        std::visit([&](const auto& held) { record[key] = fmt::format("{}", held); }, value);
    }
    for (const char* drawn : {"nextBallId", "HexChessOneLv", "HexChessTwoLv", "HexChessDir"}) record.erase(drawn);
    record[BilliardsCaster::kFileName] = Files::Read(game.SaveDir() / BilliardsCaster::kFileName).value_or("");
    return record;
}

std::string Differences(const StoredRecord& expected, const StoredRecord& found) {
    std::string lines;
    for (const auto& [key, value] : expected) {
        const auto other = found.find(key);
        if (other == found.end()) lines += fmt::format("{} = {}, then absent\n", key, value);
        if (other != found.end() && other->second != value) {
            lines += fmt::format("{} = {}, then {}\n", key, value, other->second);
        }
    }
    for (const auto& [key, value] : found) {
        if (!expected.contains(key)) lines += fmt::format("{} absent, then {}\n", key, value);
    }
    return lines;
}

struct RunAtGameOver {
    const char* game;
    WindowAssetName window;
    std::function<std::unique_ptr<Game>()> start;
    /// Plays up to the game-over window.
    std::function<void(Game&)> open;
    /// Until the next run can be played.
    std::function<bool(Game&)> waitForNextRun;
};

/// A ball run at its end with a plane on a ball, and a full hexagon board with a plane on a piece.
const RunAtGameOver kRunsAtGameOver[] = {
    {"ball", Window::BallGameOverUI,
     [] {
         BallSetup setup = RunAtItsEnd();
         setup.board.front().hasPlane = true;
         setup.prefs["HasPlane"] = 1;
         return StartBall(setup);
     },
     [](Game& game) { OpenClearThenGameOver(game, Window::ClearBallUI); },
     [](Game& game) { return dynamic_cast<BallGame&>(game).WaitForBall(); }},
    {"hexagon", Window::HexGameOverUI,
     [] {
         HexSetup setup = FullHexBoard();
         setup.prefs["HexPlanePlacedChessIdStr"] = 33;
         return StartHex(setup);
     },
     [](Game& game) { OpenClearThenGameOver(game, Window::HexClearUI); },
     [](Game& game) { return dynamic_cast<HexGame&>(game).WaitForMove(); }},
    {"billiards", Window::BilliardsGameOverUI, [] { return StartBilliards(kBilliardsLastShot); },
     [](Game& game) {
         OpenBilliardsGameOver(game);
         game.Wait(3.6f);
     },
     [](Game& game) { return dynamic_cast<BilliardsGame&>(game).WaitForShot(); }},
};

TEST(GameOver, AQuitOrAKillAtTheWindowLeavesTheRecordThatAClaimLeaves) {
    for (const RunAtGameOver& run : kRunsAtGameOver) {
        SCOPED_TRACE(run.game);
        StoredRecord claimed;
        {
            const std::unique_ptr<Game> game = run.start();
            run.open(*game);
            game->Tap("Claim");
            ASSERT_TRUE(game->WaitUntil([&] { return !game->IsOpen(run.window); }));
            ASSERT_TRUE(run.waitForNextRun(*game));
            EXPECT_EQ(game->Errors(), "");
            // Each record is read as a start after a quit finds it, which also writes what only a quit writes.
            game->Restart();
            game->WaitUntilLoaded();
            ASSERT_TRUE(run.waitForNextRun(*game));
            claimed = RecordOf(*game);
        }
        for (const bool isKilled : {false, true}) {
            SCOPED_TRACE(isKilled ? "a kill" : "a quit");
            const std::unique_ptr<Game> game = run.start();
            run.open(*game);
            ASSERT_FALSE(testing::Test::HasFatalFailure());
            isKilled ? game->RestartAfterKill() : game->Restart();
            game->WaitUntilLoaded();
            ASSERT_TRUE(run.waitForNextRun(*game));
            game->Wait(1);
            EXPECT_EQ(game->Warnings(), "");
            game->Restart();
            game->WaitUntilLoaded();
            ASSERT_TRUE(run.waitForNextRun(*game));
            EXPECT_EQ(Differences(claimed, RecordOf(*game)), "");
        }
    }
}

/// A level table whose row `id` is `rows[id - 1]`.
struct LevelRows {
    struct Row {
        int exp;
    };
    int Count() const { return static_cast<int>(rows.size()); }
    const Row* GetConfig(int id) const { return id >= 1 && id <= Count() ? &rows[id - 1] : nullptr; }
    std::vector<Row> rows;
};

TEST(RewardFormulas, TheCoinsGrowWithTheUpgradePricesAndTheLevels) {
    // The three upgrade prices 100, 200 and 300.
    constexpr int kGold = 600;
    EXPECT_EQ(LevelUpCoins(kGold, 30), 40);
    EXPECT_EQ(LevelUpCoins(kGold, 0), 0);
    EXPECT_EQ(LevelUpCoins(0, 30), 0);
    EXPECT_EQ(GameOverCoins(kGold, 4), 200);
    EXPECT_EQ(GameOverCoins(kGold, 0), 0);
    EXPECT_EQ(GameOverCoins(kGold, -2), 0) << "a run that lost levels pays nothing, never a debt";
    // Single precision in the order of the formula falls just short of the exact 23 and 105.
    EXPECT_EQ(LevelUpCoins(115, 90), 22);
    EXPECT_EQ(GameOverCoins(420, 3), 104);

    const LevelRows table{{{10}, {20}, {30}, {40}, {50}}};
    const std::pair<int, int> levels[] = {{2, 10}, {5, 40}, {6, 50}, {8, 50}, {1, 0}};
    for (const auto& [level, exp] : levels) EXPECT_EQ(ExpOfFinishedLevel(table, level), exp) << level;
}

struct CounterCase {
    MainGameTypeDefine game;
    WindowAssetName screen;
    WindowAssetName levelUp;
};

/// The reward windows show the coins above their backdrop where the game shows them below it; a counter a few pixels
/// off leaves the dimmed one showing round it.
TEST(RewardCounter, LiesExactlyOverTheGamesOwnOnEveryScreenShape) {
    using enum MainGameTypeDefine;
    for (const IVec2 size : {IVec2(720, 1080), IVec2(720, 1280), IVec2(1080, 2340)}) {
        for (const auto& [scene, screen, levelUp] :
             {CounterCase{e_Ball2048, Window::BallUI, Window::BallGameLevelUpUI},
              CounterCase{e_Hex, Window::HexUI, Window::HexGameLevelUpUI},
              CounterCase{e_Billiard, Window::BilliardsBallUI, Window::BilliardsGameLevelUpUI}}) {
            AppConfig config = Game::DefaultConfig();
            config.screenSize = size;
            Game game({.firstScene = scene}, config);
            game.WaitUntilLoaded();
            WindowMgr& windows = WindowMgr::instance();
            windows.OpenUI(levelUp);
            game.Wait(1);
            TestApp::KeepPicture(fmt::format("reward-{}-{}x{}", EnumName(screen), size.x, size.y));
            const auto bounds = [&](WindowAssetName window, std::string_view name) {
                return windows.Find(window)->Object().FindDescendant(name)->Get<UIRect>()->ScreenBounds();
            };
            const Rect below = bounds(screen, "Coins");
            const Rect above = bounds(levelUp, "Total");
            for (const Vec2 offset : {above.min - below.min, above.max - below.max}) {
                EXPECT_LT(glm::length(offset), 0.5f) << EnumName(screen) << " at " << size.x << "x" << size.y;
            }
        }
    }
}

}  // namespace
}  // namespace yard
