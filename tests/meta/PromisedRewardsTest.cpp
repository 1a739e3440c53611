// Stored promises of rewards as a start finds them: those its games could have made are paid once, at most what
// their windows show, and whatever else is stored is kept aside.
#include <gmock/gmock.h>

#include "engine/system/Prefs.h"
#include "gamedata/GameDataMgr.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/billiards/BilliardsCaster.h"
#include "meta/results/PromisedRewards.h"
#include "support/BallGame.h"

namespace yard {
namespace {

constexpr int kCoinsBefore = 100;
constexpr char kDamagedKey[] = "PromisedRewards.damaged";

// What the windows show on the save below, before a video and with it, read from the tables: the upgrades at their
// first rows (golds 24, 5 and 28 in worker_attrlvconfig.json, worker_countlvconfig.json and gold_earninglvconfig.json),
// a ball run from level 1 to 3, a hexagon game at its first stage and a billiards game at level 2 whose last run ended
// there.
/// Its game over at level 3, for the two levels won: 9.
constexpr int kBallGameOverWithVideo = 18;
/// At level 2, for the one level won: 4.
constexpr int kBallGameOverAt2WithVideo = 8;
/// The level-up to 3, for the exp of level 2 in levelconfig.json, 35: 4.
constexpr int kBallLevelUpWithVideo = 12;
/// For the first stage: 4.
constexpr int kHexGameOverWithVideo = 8;
/// The level-up to 2, for the exp of level 2 in billiardsplayerlevelconfig.json, 10: 1.
constexpr int kBilliardsLevelUpWithVideo = 3;
/// For two levels, counted from 0 since the file keeps no start of an ended run: 8.
constexpr int kBilliardsGameOverWithVideo = 16;

std::string Promise(std::string_view window, long long coins, int level, bool isPaid = false) {
    return fmt::format(R"({{"window":"{}","coins":{},"level":{},"isPaid":{}}})", window, coins, level, isPaid);
}

std::string Stored(std::initializer_list<std::string> promises) {
    return fmt::format(R"({{"target":[{}]}})", fmt::join(promises, ","));
}

struct StoredPromiseCase {
    const char* name;
    std::string stored;
    int paid;
    /// Whether the ball run at its end is handed back, as its game-over window would have done.
    bool endsTheBallRun = false;
    /// Whether it is kept aside, with a warning.
    bool isDamaged = true;
    /// On top of the save.
    std::map<std::string, int> prefs;
};

void PrintTo(const StoredPromiseCase& test, std::ostream* out) {
    *out << test.name;
}

constexpr int kNothing = 0;
constexpr int kSeven = 7;

struct StoredPromiseTest : testing::TestWithParam<StoredPromiseCase> {};

TEST_P(StoredPromiseTest, PaysWhatItsWindowCouldHaveShownOnceAndKeepsTheRestAside) {
    BallSetup setup = RunAtItsEnd();
    setup.prefs["Coin"] = kCoinsBefore;
    for (const auto& [key, value] : GetParam().prefs) setup.prefs[key] = value;
    setup.texts[PromisedRewards::kKey] = GetParam().stored;
    setup.files[BilliardsCaster::kFileName] = R"({"_curBarrier":1,"_curLv":2,"_lastPlayerlv":2,"_curShootCount":20})";
    BallGame game(setup);
    game.WaitUntilLoaded();
    game.Wait(0.5f);

    EXPECT_EQ(GameDataMgr::instance().gameData().coin(), kCoinsBefore + GetParam().paid);
    EXPECT_EQ(Prefs::GetInt("ball_score"), GetParam().endsTheBallRun ? 0 : 5000);
    EXPECT_EQ(BoardIds().empty(), GetParam().endsTheBallRun);
    EXPECT_FALSE(Prefs::HasKey(PromisedRewards::kKey));
    if (GetParam().isDamaged) {
        EXPECT_EQ(Prefs::GetString(kDamagedKey), GetParam().stored);
        EXPECT_NE(game.Warnings(), "");
    } else {
        EXPECT_FALSE(Prefs::HasKey(kDamagedKey));
        EXPECT_EQ(game.Warnings(), "");
    }
    EXPECT_EQ(game.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Stored, StoredPromiseTest,
    testing::Values(
        StoredPromiseCase{"AGameOverAsItsWindowShowedIt", Stored({Promise("BallGameOverUI", 7, 3)}), kSeven, true,
                          false},
        StoredPromiseCase{"AGameOverWhoseCoinsFlewBeforeTheKill", Stored({Promise("BallGameOverUI", 7, 3, true)}),
                          kNothing, true, false},
        StoredPromiseCase{"ALevelUpAsItsWindowShowedIt", Stored({Promise("BallGameLevelUpUI", 7, 3)}), kSeven, false,
                          false},
        StoredPromiseCase{"TwoBillionCoinsOfAGameOver", Stored({Promise("BallGameOverUI", 2'000'000'000, 3)}),
                          kBallGameOverWithVideo, true},
        StoredPromiseCase{"TwoBillionCoinsOfALevelUp", Stored({Promise("BallGameLevelUpUI", 2'000'000'000, 3)}),
                          kBallLevelUpWithVideo},
        StoredPromiseCase{"TwoBillionCoinsOfAHexagonGameOver", Stored({Promise("HexGameOverUI", 2'000'000'000, 1)}),
                          kHexGameOverWithVideo},
        StoredPromiseCase{"TwoBillionCoinsOfABilliardsLevelUp",
                          Stored({Promise("BilliardsGameLevelUpUI", 2'000'000'000, 2)}), kBilliardsLevelUpWithVideo},
        StoredPromiseCase{"TwoBillionCoinsOfABilliardsGameOver",
                          Stored({Promise("BilliardsGameOverUI", 2'000'000'000, 2)}), kBilliardsGameOverWithVideo},
        StoredPromiseCase{"ALevelUpStoredTwice",
                          Stored({Promise("BallGameLevelUpUI", 7, 3), Promise("BallGameLevelUpUI", 7, 3)}), kSeven},
        StoredPromiseCase{"AGameOverStoredTwice",
                          Stored({Promise("BallGameOverUI", 7, 3), Promise("BallGameOverUI", 7, 3, true)}), kSeven,
                          true},
        StoredPromiseCase{"AGameOverOfAnotherRunsLevel", Stored({Promise("BallGameOverUI", 7, 999)}), kNothing},
        StoredPromiseCase{"ALevelUpOfALevelNotReached", Stored({Promise("BallGameLevelUpUI", 7, 4)}), kNothing},
        StoredPromiseCase{"ALevelOf0", Stored({Promise("BallGameLevelUpUI", 7, 0)}), kNothing},
        StoredPromiseCase{"NegativeCoins", Stored({Promise("BallGameOverUI", -5, 3)}), kNothing},
        StoredPromiseCase{"NoCoins", Stored({Promise("BallGameOverUI", 0, 3)}), kNothing},
        // Merges go on under the game-over window: the level may have risen since it opened, in the same run.
        StoredPromiseCase{"AGameOverOfALevelItsRunPassed", Stored({Promise("BallGameOverUI", 7, 2)}), kSeven, true,
                          false},
        StoredPromiseCase{"AGameOverOfALevelItsRunPassedWhoseCoinsFlew",
                          Stored({Promise("BallGameOverUI", 7, 2, true)}), kNothing, true, false},
        StoredPromiseCase{"TwoBillionCoinsOfAGameOverOfALevelItsRunPassed",
                          Stored({Promise("BallGameOverUI", 2'000'000'000, 2)}), kBallGameOverAt2WithVideo, true},
        StoredPromiseCase{"AGameOverOfALevelBelowItsRunsStart",
                          Stored({Promise("BallGameOverUI", 7, 1)}),
                          kNothing,
                          false,
                          true,
                          {{"StartLevel", 2}}},
        StoredPromiseCase{"AHexagonGameOverOfAnEarlierLevel",
                          Stored({Promise("HexGameOverUI", 7, 1)}),
                          kNothing,
                          false,
                          true,
                          {{"hex_Scorelevel", 2}}},
        StoredPromiseCase{"ABilliardsGameOverOfAnEarlierRun", Stored({Promise("BilliardsGameOverUI", 7, 1)}), kNothing},
        StoredPromiseCase{"AGameOverOfARunThatWonNoLevel",
                          Stored({Promise("BallGameOverUI", 7, 3)}),
                          kNothing,
                          false,
                          true,
                          {{"StartLevel", 3}}},
        StoredPromiseCase{"AnUnknownWindow", Stored({Promise("NoSuchUI", 7, 3)}), kNothing},
        StoredPromiseCase{"AWindowThatPaysNothing", Stored({Promise("ShopUI", 7, 3)}), kNothing},
        StoredPromiseCase{"ASoundPromiseBesideAnUnknownOne",
                          Stored({Promise("BallGameLevelUpUI", 7, 3), Promise("NoSuchUI", 7, 3)}), kSeven},
        StoredPromiseCase{"MalformedJson", R"({"target":[{"window":"BallGameOverUI","coins":7)", kNothing},
        StoredPromiseCase{"CoinsThatAreNoNumber",
                          R"({"target":[{"window":"BallGameOverUI","coins":"many","level":3}]})", kNothing},
        StoredPromiseCase{"MoreCoinsThanANumberHolds", Stored({Promise("BallGameOverUI", 3'000'000'000, 3)}),
                          kNothing}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace yard
