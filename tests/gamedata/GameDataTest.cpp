/*
 * Checks what the game data managers load, store and repair at start-up, on a TestApp whose save
 * folder and Prefs stand in for a device. A test puts its table files or stored values in place
 * first, because Mgr().Init() is the call that reads them. The results are then read back through
 * the managers, the Prefs and the app's log. Where a test restarts, Init runs again on what was
 * stored, so a value that was only in memory would not come back.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/SkinDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/hex/HexGameDataMgr.h"
#include "support/TestApp.h"

namespace yard {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// In seconds, the unit of both Restart() and GetRefreshDiamondAdTime().
constexpr double kHour = 3600;

struct GameData : testing::Test {
    static GameDataMgr& Mgr() { return GameDataMgr::instance(); }
    static GlobalGameData& Data() { return Mgr().gameData(); }

    // Writes a table into the save folder, so "value" becomes data/valueconfig.json there. Call it
    // before Init(). It returns void because ASSERT_TRUE leaves its function with a plain return.
    void Override(const std::string& table, std::string_view rows) {
        std::filesystem::create_directories(app.SaveDir() / "data");
        ASSERT_TRUE(Files::Write(app.SaveDir() / "data" / (table + "config.json"), rows));
    }

    // Init() must follow the app's restart, as the managers are set up anew from the stored state.
    // By default no time passes in between.
    void Restart(double secondsAway = 0) {
        app.Restart(secondsAway);
        Mgr().Init();
    }

    TestApp app;
};

TEST_F(GameData, AFirstStartHasTheDefaults) {
    Mgr().Init();
    EXPECT_EQ(app.Errors(), "");
    EXPECT_EQ(Data().DiamondAdCount(), GameValueGetter::RequireInt(ValueId::kDiamondAdsPerDay));
    // The refill is 15 hours off on a fresh start. The daily counter test builds on this: one hour
    // away changes nothing, 14 more reach the refill.
    EXPECT_EQ(Mgr().GetRefreshDiamondAdTime(), 15 * kHour);
    EXPECT_EQ(Prefs::GetString("SkinData"), R"({"target":[1001,2001]})");
    EXPECT_EQ(Prefs::GetInt("HexSkin"), 2001);
    // Starting up stores the default skins but writes no bag and no coins, so these keys stay
    // absent until something changes them.
    EXPECT_FALSE(Prefs::HasKey("BagData"));
    EXPECT_FALSE(Prefs::HasKey("Coin"));
}

TEST_F(GameData, ATableInTheSaveFolderOverridesTheShippedOne) {
    // Numbers may come as text, for the id as well as for the value. Id 34 is the one that
    // start-up cannot do without, so an overriding table has to contain it.
    Override("value", R"([{"value":"2.7","id":"34"}, {"id":1,"value":0}, {"id":32,"value":60}, {"id":2,"value":3}])");
    Mgr().Init();
    // The text "2.7" is cut to 2, not rounded to 3.
    EXPECT_EQ(Data().DiamondAdCount(), 2);
    // Rows keep the order of the file: 34 comes first although it is the largest id.
    EXPECT_EQ(ValueConfigManager::instance().Rows().front().id, 34);
    // None of the four rows holds 0.1, so this result is not a plain copy of a table value.
    EXPECT_EQ(GameValueGetter::MOVE_STOP_DISTANCE(), 0.1f);
    EXPECT_EQ(GameValueGetter::FLY_HIGHER(), 3);
    // An unknown id gives -1 from GetValue() but an exception from Require().
    EXPECT_EQ(GameValueGetter::GetValue(1000), -1);
    EXPECT_THAT([] { GameValueGetter::Require(1000); },
                ThrowsMessage<Error>(HasSubstr("data/valueconfig.json: no row has the id 1000")));
}

TEST_F(GameData, TablesAreNamedAfterTheirRecords) {
    EXPECT_EQ(PaymentConfigManager::FILE_NAME(), "data/paymentconfig.json");
    EXPECT_EQ(SpawnbalrangeConfigManager::FILE_NAME(), "data/spawnbalrangeconfig.json");
    // The {0} stands for the test number, which GetTestConfigName() fills in: 3 gives
    // payment_test3config. None of these names needs a loaded table, hence the checks before
    // Init().
    EXPECT_EQ(Worker_attrlvConfigManager::TEST_FILE_NAME(), "data/worker_attrlv_test{0}config.json");
    EXPECT_EQ(PaymentConfigManager::GetTestConfigName(3), "data/payment_test3config.json");
    Mgr().Init();
    EXPECT_GT(BallConfigManager::instance().Count(), 0);
    // Looking up a row that is not there gives null and does not throw.
    EXPECT_EQ(BilliardsConfigManager::instance().GetConfig(1), nullptr);
}

TEST_F(GameData, ABrokenTableStopsStartUpNamingThePlace) {
    // Each table text goes with the part of the message that follows the path. Rows are counted
    // from 1, so the null value in the second object is reported as row 2. The empty array is
    // valid in itself and fails only because the needed id 34 is absent.
    const std::pair<std::string, std::string> cases[] = {
        {R"([{"id":34,"value":1},)", "parse error at line 1"},
        {R"({"id":34})", "expected an array of rows"},
        {R"([7])", "row 1: expected an object, found 7"},
        {R"([{"id":34,"value":1},{"id":2,"value":null}])", "row 2: value: missing"},
        {R"([{"id":3.5,"value":1}])", "row 1: id: expected a 32-bit whole number, found 3.5"},
        {R"([{"id":34,"value":1},{"id":34,"value":2}])", "row 2: id: 34 is used twice"},
        {"[]", "no row has the id 34"}};
    for (const auto& [rows, message] : cases) {
        Override("value", rows);
        const std::string expected = (app.SaveDir() / "data/valueconfig.json: ").string() + message;
        EXPECT_THAT([] { Mgr().Init(); }, ThrowsMessage<FatalError>(HasSubstr(expected)));
        // A failed start must leave nothing stored. The cases also share one app, so a leftover
        // would carry over into the next one.
        EXPECT_TRUE(Prefs::All().empty());
    }
}

TEST_F(GameData, DailyCountersRefillOnANewDayAlsoAfter2038) {
    Mgr().Init();
    const int allowance = Data().DiamondAdCount();
    // After the hour below, 14 hours complete the 15 until the refill. A hundred years are
    // 3,153,600,000 seconds, more than a signed 32-bit number can hold (2,147,483,647).
    for (const double away : {14 * kHour, 100 * 365 * 24 * kHour}) {
        Data().setDiamondAdCount(0);
        Data().setClickNoThansTimes(4);
        Restart(kHour);
        // Still the same day: a stored 0 has to stay 0 and must not be taken for a counter that
        // was never set.
        EXPECT_EQ(Data().DiamondAdCount(), 0);
        Restart(away);
        EXPECT_EQ(Data().DiamondAdCount(), allowance);
        EXPECT_EQ(Data().clickNoThansTimes(), 0);
    }
}

TEST_F(GameData, StateSurvivesARestartAndCountsStopAtTheirLimits) {
    Mgr().Init();
    Data().AddCoin(INT_MAX);
    // One more coin on top of INT_MAX must leave the count there instead of wrapping round to a
    // negative number.
    Data().AddCoin(1);
    Mgr().setGameLocation(MainGameTypeDefine::e_Hex);
    // Going on to Home makes Hex the previous location, which is what has to survive the restart.
    Mgr().setGameLocation(MainGameTypeDefine::e_Home);
    BagDataMgr::instance().AddItems({{20001, 1}, {10001, INT_MAX}});
    BagDataMgr::instance().AddItem(10001, 5);
    // Taking 3 from a stock of 1 stops at 0, and the item keeps its entry. Taking 20000, which the
    // bag never had, adds no entry.
    BagDataMgr::instance().RemoveItem(20001, 3);
    BagDataMgr::instance().RemoveItem(20000, 1);
    SkinDataMgr::instance().AddNewSkinItem(1002);
    SkinDataMgr::instance().UseNewSkin(1002);
    Restart();
    EXPECT_EQ(Data().coin(), INT_MAX);
    EXPECT_EQ(Data().diamond(), INT_MAX);
    EXPECT_EQ(Data().preLocation(), MainGameTypeDefine::e_Hex);
    // Entries stand in the order in which they were first added, not sorted by id.
    EXPECT_EQ(Prefs::GetString("BagData"), R"({"keys":[20001,10001],"values":[0,2147483647]})");
    EXPECT_TRUE(SkinDataMgr::instance().HasSkinItem(1002));
    EXPECT_EQ(SkinDataMgr::instance().ball2048SkinId(), 1002);
}

TEST_F(GameData, DamagedValuesAreKeptAndReplacedByDefaults) {
    // Each text is damaged in its own way: the bag lists item 1 twice, the skins lack their
    // "target" list, and the day is no date.
    const std::map<std::string, std::string> damaged{
        {"BagData", R"({"keys":[1,1],"values":[2,3]})"}, {"SkinData", "{}"}, {"LastLoginDayStr", "yesterday"}};
    for (const auto& [key, text] : damaged) Prefs::SetString(key, text);
    // A readable number, but not the id of a skin the player has, so the ball skin falls back to
    // 1001.
    Prefs::SetInt("BallSkin", 4711);
    Mgr().Init();
    for (const auto& [key, text] : damaged) EXPECT_EQ(Prefs::GetString(key + ".damaged"), text);
    EXPECT_EQ(app.Logged(LogLevel::Warning, "fail to read bag data from local {"), 1);
    // Neither 2 nor 3 is picked for the doubled item; it counts as absent.
    EXPECT_EQ(BagDataMgr::instance().GetItemCnt(1), 0);
    EXPECT_TRUE(SkinDataMgr::instance().HasSkinItem(2001));
    EXPECT_EQ(SkinDataMgr::instance().ball2048SkinId(), 1001);
    EXPECT_GT(Mgr().GetRefreshDiamondAdTime(), 0);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(GameData, ALevelOrStageBelowTheFirstIsKeptAsideAndReadsAsTheFirst) {
    const std::map<std::string, int> stored{
        {"ball_level", 0}, {"lockBallCfgId", -4}, {"hex_Gamelevel", -2}, {"hex_Scorelevel", 0}};
    for (const auto& [key, value] : stored) Prefs::SetInt(key, value);
    Prefs::SetInt("HexStartLevel", 1);
    Mgr().Init();
    EXPECT_EQ(BallSave().level(), 1);
    EXPECT_EQ(BallSave().lockBallCfgId(), 1);
    EXPECT_EQ(HexGameDataMgr::instance().GameLevel(), 1);
    EXPECT_EQ(HexGameDataMgr::instance().ScoreLevel(), 1);
    for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::GetInt(key + ".damaged"), value) << key;
    // Exactly four warnings, one for each stored value below 1. HexStartLevel, which sits right on
    // the limit, adds none.
    EXPECT_EQ(app.Logged(LogLevel::Warning, ".damaged"), 4);
    // The first level itself, and a key never written, are no damage.
    EXPECT_FALSE(Prefs::HasKey("HexStartLevel.damaged"));
    EXPECT_FALSE(Prefs::HasKey("difficulty.damaged"));
}

}  // namespace
}  // namespace yard
