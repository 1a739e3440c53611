/*
 * Tests the saved building record and the rules that work on it: progression, levels, coin offers
 * and the bricks laid during absence. Start stores a text in the prefs and initialises the
 * managers as at a launch; the tests then read the record or call the managers, which share that
 * one record. Many tests overwrite table rows or values first, so that the expected numbers follow
 * from figures seen here and not from the shipped tables. Time passes only through Clock::Skip.
 */
#include "building/BuildingManager.h"
#include "building/data/BuildingDB.h"
#include "building/economy/BuildingHosting.h"
#include "building/economy/GlobalOperater.h"
#include "building/economy/GoldEarningLvManager.h"
#include "building/economy/MoreCoinsCalculator.h"
#include "building/economy/PlayerLvManager.h"
#include "building/save/BuildingGameData.h"
#include "engine/system/Prefs.h"
#include "engine/system/Time.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "support/TestApp.h"

namespace yard {
namespace {

using testing::ElementsAre;

// Compared character by character with what Save writes, so tabs, key order, quotes and the last
// line break all matter. The tick values are too large for a double to hold exactly: a detour
// through one would lose the final 1 or 2.
constexpr std::string_view kWholeRecord = R"({
	"ver":"103",
	"currentBuildingID":"3",
	"currentBuildingProgress":"17",
	"workerAttrLv":"4",
	"workerCntLv":"5",
	"goldEarningLv":"6",
	"playerLv":"7",
	"playerExp":"8",
	"hasPlayedBuildingFlag":"True",
	"freeAdSupermanFlag":"False",
	"multipleGoldStartTick":"639000000000000001",
	"multipleGoldStacks":"2",
	"multipleGoldSurive":"12.5",
	"getMoreCoinsTime":"3",
	"lastGetMoreCoinsTime":"639000000000000002",
	"FinishBuildingID":[2,1],
	"VisitedBuildingID":[],
	"FinishedGuide":[1,4]
}
)";

// Builds a record as each version stored it: 101 added the multiplied gold, 102 the finished
// guides and 103 the extra coins. Bare numbers, quoted numbers and an oddly cased "tRUE" are mixed
// to show that all of them are read. Doubled braces are how fmt writes a single one.
std::string OldRecord(int version, int building = 2, int progress = 17) {
    return fmt::format(
        R"({{"ver":{},"currentBuildingID":{},"currentBuildingProgress":{},"workerAttrLv":9999,"workerCntLv":1,
        "goldEarningLv":"2","playerLv":7,"playerExp":8,"hasPlayedBuildingFlag":"tRUE","freeAdSupermanFlag":false,
        "FinishBuildingID":[1],"VisitedBuildingID":[1,2]{}{}{}}})",
        version, building, progress,
        version > 100 ? R"(,"multipleGoldStartTick":"5","multipleGoldStacks":2,"multipleGoldSurive":"9.5")" : "",
        version > 101 ? R"(,"FinishedGuide":[1])" : "",
        version > 102 ? R"(,"getMoreCoinsTime":3,"lastGetMoreCoinsTime":"6")" : "");
}

class BuildingRules : public testing::Test {
protected:
    BuildingRules() { Start(""); }

    // The record has to be loaded before BuildingManager starts, because its Init settles the
    // current building from it.
    static void Start(std::string_view storedRecord) {
        Prefs::SetString("BuildingData", std::string(storedRecord));
        GameDataMgr::instance().Init();
        BuildingManager::instance().Init();
    }

    static void SetValue(int id, float value) { ValueConfigManager::instance().m_data[id].value = value; }
    static int ElementsOf(int id) { return BuildingDB::instance().GetModelOfBuilding(id)->totalElem(); }

    TestApp app;
    // A reference to the shared record, so after another Start it shows the newly loaded values.
    BuildingSaveData& record = BuildingRecord();
    BuildingManager& buildings = BuildingManager::instance();
    BuildingHosting& hosting = BuildingHosting::instance();
};

TEST_F(BuildingRules, TheRecordIsWrittenAsItWasRead) {
    Start(kWholeRecord);
    EXPECT_EQ(record.multipleGoldStartTick, 639000000000000001);
    EXPECT_EQ(record.workerCntLv, 5);
    // Without this the comparison could pass on the text that Start stored, even if Save wrote
    // nothing.
    Prefs::DeleteKey("BuildingData");
    EXPECT_TRUE(BuildingSaveDataGetter::instance().Save());
    EXPECT_EQ(Prefs::GetString("BuildingData"), kWholeRecord);
}

TEST_F(BuildingRules, EveryVersionLoadsWithTheFieldsItHad) {
    for (int version = 100; version <= 103; ++version) {
        SCOPED_TRACE(version);
        Start(OldRecord(version));
        EXPECT_EQ(record.currentBuildingProgress, 17);
        // The stored level of 9999 is cut to the last row of the table, and without a warning, as
        // the check after the loop shows.
        EXPECT_EQ(record.workerAttrLv, Worker_attrlvConfigManager::instance().Count());
        EXPECT_EQ(record.workerCntLv, 1);
        EXPECT_TRUE(record.hasPlayedBuildingFlag);
        EXPECT_THAT(record.visitedBuildingID.Ids(), ElementsAre(1, 2));
        EXPECT_EQ(record.multipleGoldSurive, version >= 101 ? 9.5f : 0);
        EXPECT_EQ(record.finishedGuide.Contains(1), version >= 102);
        EXPECT_EQ(record.getMoreCoinsTime, version >= 103 ? 3 : 0);
    }
    EXPECT_EQ(app.Logged(LogLevel::Warning), 0);
}

TEST_F(BuildingRules, AnUnreadableRecordIsKeptAsideAndNoneOfItIsUsed) {
    // One text is broken JSON, one is an array instead of an object, and one claims version 103
    // but lacks most of its fields. The building 5 in the last must not get through either.
    for (const char* text : {"{not json", "[]", R"({"ver":103,"currentBuildingID":5,"currentBuildingProgress":9})"}) {
        Start(text);
        EXPECT_EQ(Prefs::GetString("BuildingData.damaged"), text);
        EXPECT_EQ(record.currentBuildingID, 1);
        EXPECT_EQ(record.currentBuildingProgress, 0);
        // Removed so that the next text has to be put aside anew.
        Prefs::DeleteKey("BuildingData.damaged");
    }
}

// Unlike an unreadable record, this one is still used: only the two bad levels are raised to 1,
// with one warning each, while workerAttrLv keeps its 4.
TEST_F(BuildingRules, ALevelBelowTheFirstReadsAsTheFirstAndTheRecordIsKeptAside) {
    std::string text(kWholeRecord);
    for (const auto& [field, stored] : {std::pair{"\"workerCntLv\":\"5\"", "\"workerCntLv\":\"0\""},
                                        std::pair{"\"playerLv\":\"7\"", "\"playerLv\":\"-3\""}}) {
        text.replace(text.find(field), std::string_view(field).size(), stored);
    }
    Start(text);
    EXPECT_EQ(record.workerCntLv, 1);
    EXPECT_EQ(record.playerLv, 1);
    EXPECT_EQ(record.workerAttrLv, 4);
    EXPECT_EQ(Prefs::GetString("BuildingData.damaged"), text);
    EXPECT_EQ(app.Logged(LogLevel::Warning, "it reads as 1"), 2);
}

TEST_F(BuildingRules, StartUpSettlesTheCurrentBuildingAndItsProgress) {
    // Each row holds the stored building and progress, then the expected ones. Progress is kept
    // between 0 and the number of elements. Building 1 is finished in this record and 777 and 0 do
    // not exist, so all three lead to building 2, where the 40 stored for 777 does not count.
    const int cases[][4] = {{2, 999999, 2, ElementsOf(2)}, {2, -5, 2, 0}, {777, 40, 2, 0}, {1, 0, 2, 0}, {0, 0, 2, 0}};
    for (const auto& [storedID, storedProgress, id, progress] : cases) {
        Start(OldRecord(103, storedID, storedProgress));
        EXPECT_EQ(record.currentBuildingID, id) << storedID;
        EXPECT_EQ(record.currentBuildingProgress, progress) << storedID;
    }
}

// The rows go in as 7, 2, 5 and play follows that order: buildings 3 and 1 of world 7, then past
// the locked world 2 to building 2 of world 5. Only m_worldIDs is sorted by number.
TEST_F(BuildingRules, ProgressionFollowsTheWorldTableAndSkipsLockedWorlds) {
    auto& worlds = BuildingworldConfigManager::instance().m_data;
    worlds = {};
    worlds[7] = {.id = 7, .builds = {3, 1}};
    worlds[2] = {.id = 2, .builds = {4}, .locked = true};
    worlds[5] = {.id = 5, .builds = {2}};
    record.Reset();
    buildings.Init();
    EXPECT_THAT(buildings.m_worldIDs, ElementsAre(2, 5, 7));
    EXPECT_EQ(record.currentBuildingID, 3);
    EXPECT_TRUE(buildings.isBeforeCurID(3, 1));
    EXPECT_FALSE(buildings.CheckWorldUnLock(5));
    // Building 1 comes next but is not unlocked until 3 is finished, hence -1.
    EXPECT_EQ(buildings.GetNextUnlockBuildingID(3), -1);

    buildings.FinishBuilding(3);
    buildings.FinishBuilding(1);
    buildings.Init();
    EXPECT_EQ(buildings.currentWorldID(), 5);
    EXPECT_EQ(buildings.GetNextUnlockBuildingID(1), 2);
    EXPECT_EQ(buildings.GetPrevUnLockBuildingID(2), 1);

    // Nothing is left to build now, as building 4 lies in the locked world. The unsafe getter says
    // so with -1, while the other falls back to the last building.
    buildings.FinishBuilding(2);
    EXPECT_EQ(buildings.GetNextIDToBuildUnSafe(), -1);
    EXPECT_EQ(buildings.GetNextIDToBuild(), 2);
}

TEST_F(BuildingRules, ALevelStopsExperienceAndPaysFromTheUpgradePrices) {
    Worker_attrlvConfigManager::instance().m_data[1].gold = 500;
    Worker_countlvConfigManager::instance().m_data[1].gold = 300;
    Gold_earninglvConfigManager::instance().m_data[1].gold = 200;
    auto& player = PlayerLvManager::instance();
    player.AddExp(player.GetExpRange(1) - 1);
    EXPECT_FALSE(player.CanLevelUp());
    // Far more than the one point that is missing: the surplus is dropped, so the bar stops at
    // full and the next level starts from 0.
    player.AddExp(999);
    EXPECT_EQ(player.GetExpPercent(), 1);
    EXPECT_FALSE(GameDataMgr::instance().CanUpgradeBuildingParam());

    player.LevelUp(5);
    EXPECT_EQ(GlobalOperater::coin(), 330);
    EXPECT_EQ(std::pair(record.playerLv, record.playerExp), std::pair(2, 0));
    EXPECT_TRUE(GameDataMgr::instance().CanUpgradeBuildingParam());
    // Costs the 200 set above, which takes the coins from 330 to 130, and the new level is stored
    // at once.
    GoldEarningLvManager::instance().LevelUp(true);
    EXPECT_EQ(GlobalOperater::coin(), 130);
    EXPECT_THAT(Prefs::GetString("BuildingData"), testing::HasSubstr(R"("goldEarningLv":"2")"));
}

// Both worker tracks are at their last level, so only the price of 100 for the earning level
// counts. The factors 4, 3, 2, 1 over the divisor 10 pay 40, 30, 20 and 10, and the fifth claim
// repeats the last factor: 40, 70, 90, 100, 110 in total.
TEST_F(BuildingRules, MoreCoinsShrinkThroughTheDayAndLeaveOutFinishedTracks) {
    record.workerAttrLv = Worker_attrlvConfigManager::instance().Count();
    record.workerCntLv = Worker_countlvConfigManager::instance().Count();
    Gold_earninglvConfigManager::instance().m_data[1].gold = 100;
    for (int claims = 0; claims < 4; ++claims) SetValue(ValueId::kMoreCoinsFactor0 + claims, 4 - claims);
    SetValue(ValueId::kMoreCoinsDivisor, 10);
    auto& offer = MoreCoinsCalculator::instance();
    for (const int total : {40, 70, 90, 100, 110}) {
        offer.ClaimGold();
        EXPECT_EQ(GlobalOperater::coin(), total);
    }
    // A day later the count of claims starts again, and with it the first factor.
    Clock::Skip(86'400);
    EXPECT_EQ(offer.GetGoldValue(), 40);
}

TEST_F(BuildingRules, AbsenceBuildsUpToItsLimitAndAskingChangesNothing) {
    SetValue(ValueId::kLongestAbsence, 1000);
    SetValue(ValueId::kSecondsPerHostedBrick, 10);
    hosting.OnLeavlBuildingScene(1);
    // The skips add up. A clock set back by 100 seconds gives nothing; 159 more make 59 seconds,
    // or 5 whole bricks at 10 seconds each; one more makes 60 and the sixth. After 5000 more the
    // limit of 1000 seconds holds it at 100.
    for (const auto& [skipped, pending] : {std::pair{-100, 0}, {159, 5}, {1, 6}, {5000, 100}}) {
        Clock::Skip(skipped);
        EXPECT_EQ(hosting.GetHostingAdd(1), pending);
    }
    EXPECT_EQ(record.currentBuildingProgress, 0);
    EXPECT_FLOAT_EQ(buildings.GetBuildingBuildHostingAmount(1), 100.0f / ElementsOf(1));

    // Only 30 elements are missing while 100 bricks are due, so 30 are laid and paid for. The
    // second quit must not pay again.
    record.currentBuildingProgress = ElementsOf(1) - 30;
    hosting.OnGameQuit();
    hosting.OnGameQuit();
    EXPECT_EQ(record.currentBuildingProgress, ElementsOf(1));
    EXPECT_EQ(GlobalOperater::coin(), GoldEarningLvManager::instance().GetEarningGold(30));
}

TEST_F(BuildingRules, AFinishedLastBuildingEarnsNothingFromAbsence) {
    // With each building finished, the current one has no element left to lay, so an hour away
    // brings no coins.
    for (const BuildingConfig& row : BuildingConfigManager::instance().Rows()) buildings.FinishBuilding(row.id);
    buildings.Init();
    hosting.OnLeavlBuildingScene(record.currentBuildingID);
    Clock::Skip(3600);
    hosting.OnGameQuit();
    EXPECT_EQ(GlobalOperater::coin(), 0);
}

// Guards the shipped numbers that code, guide and labels rely on, so a change to the tables that
// breaks one of them fails here.
TEST_F(BuildingRules, TheShippedTablesKeepTheirPromises) {
    const auto& counts = Worker_countlvConfigManager::instance();
    EXPECT_TRUE(std::ranges::is_sorted(counts.Rows(), {}, &Worker_countlvConfig::workers));
    EXPECT_EQ(counts.Require(2).workers, counts.Require(1).workers + 1);
    // The guide asks for a worker after one brick and one level.
    EXPECT_LE(counts.Require(1).gold,
              GoldEarningLvManager::instance().GetEarningGold(1) + PlayerLvManager::instance().GetCurrentLvGold());
    const NpcConfig& worker = NpcConfigManager::instance().Require(GameValueGetter::RequireInt(ValueId::kWorkerNpcId));
    // A level's row is added to the worker's own, so it is the sum that has to let a worker carry
    // at least one brick and move through the air.
    for (const auto& level : Worker_attrlvConfigManager::instance().Rows()) {
        EXPECT_GE(worker.cube_carry + level.cube_carry, 1);
        EXPECT_GT(worker.flyspeed + level.flyspeed, 0);
    }
    // The buff's labels say "5 min" and "15 min".
    EXPECT_EQ(GameValueGetter::GetValue(ValueId::kMultipleGoldSeconds), 300);
    EXPECT_EQ(GameValueGetter::GetValue(ValueId::kMultipleGoldStackSeconds), 900);
}

}  // namespace
}  // namespace yard
