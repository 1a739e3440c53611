// Stored promises of rewards as a start finds them: those its games could have made are paid once, at most what
// their windows show, and whatever else is stored is kept aside.
#include <gmock/gmock.h>

#include "building/BuildingManager.h"
#include "core/helpers/Saturate.h"
#include "engine/system/Prefs.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/billiards/BilliardsCaster.h"
#include "meta/results/PromisedRewards.h"
#include "meta/results/ResultRules.h"
#include "support/BallGame.h"

namespace yard {
namespace {

constexpr int kCoinsBefore = 100;
constexpr char kDamagedKey[] = "PromisedRewards.damaged";

int UpgradeGold() {
    return BuildingManager::instance().GetLevelUpNeedGold();
}

// What the windows show on the save below: a ball run from level 1 to 3, a hexagon game at its first stage and a
// billiards game at level 2 whose last run ended there.
int BallGameOver() {
    return GameOverCoins(UpgradeGold(), 2);
}
int BallLevelUp() {
    return LevelUpCoins(UpgradeGold(), ExpOfFinishedLevel(LevelConfigManager::instance(), 3));
}
int HexGameOver() {
    return GameOverCoins(UpgradeGold(), 1);
}
int BilliardsLevelUp() {
    return Saturate::ToInt(BilliardsCaster::Prepare().GetLevelUpCoin(2));
}
int BilliardsGameOver() {
    return Saturate::ToInt(BilliardsCaster::Prepare().GameOverCoinOf(2));
}

std::string Promise(std::string_view window, long long coins, int level, bool isPaid = false) {
    return fmt::format(R"({{"window":"{}","coins":{},"level":{},"isPaid":{}}})", window, coins, level, isPaid);
}

std::string Stored(std::initializer_list<std::string> promises) {
    return fmt::format(R"({{"target":[{}]}})", fmt::join(promises, ","));
}

struct StoredPromiseCase {
    const char* name;
    std::string stored;
    /// Reckoned once the game has started.
    std::function<int()> paid;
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

const auto kNothing = [] { return 0; };
const auto kSeven = [] { return 7; };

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
    ASSERT_GT(UpgradeGold(), 0) << "every reward would be nothing";

    EXPECT_EQ(GameDataMgr::instance().gameData().coin(), kCoinsBefore + GetParam().paid());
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
                          [] { return kGameOverVideoFactor * BallGameOver(); }, true},
        StoredPromiseCase{"TwoBillionCoinsOfALevelUp", Stored({Promise("BallGameLevelUpUI", 2'000'000'000, 3)}),
                          [] { return kLevelUpVideoFactor * BallLevelUp(); }},
        StoredPromiseCase{"TwoBillionCoinsOfAHexagonGameOver", Stored({Promise("HexGameOverUI", 2'000'000'000, 1)}),
                          [] { return kGameOverVideoFactor * HexGameOver(); }},
        StoredPromiseCase{"TwoBillionCoinsOfABilliardsLevelUp",
                          Stored({Promise("BilliardsGameLevelUpUI", 2'000'000'000, 2)}),
                          [] { return kLevelUpVideoFactor * BilliardsLevelUp(); }},
        StoredPromiseCase{"TwoBillionCoinsOfABilliardsGameOver",
                          Stored({Promise("BilliardsGameOverUI", 2'000'000'000, 2)}),
                          [] { return kGameOverVideoFactor * BilliardsGameOver(); }},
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
        StoredPromiseCase{"AGameOverOfAnEarlierLevel", Stored({Promise("BallGameOverUI", 7, 2)}), kNothing},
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
