/*
 * Plays whole sessions of the building world through the BuildingGame harness and compares what
 * they leave behind with the config tables, the building data and the save record. A test sets a
 * start state, waits until the scene is entered, raises events or lets time pass, then reads
 * coins, standing elements, workers, buffs or traced events. The helpers at the top recompute the
 * expected numbers from the same tables as the game, so a balance change there needs no edit here.
 * Singletons such as GlobalOperater and BuildingRecord carry the results, so checks must run while
 * the game of that test still exists.
 */
#include <set>

#include "building/BuildingManager.h"
#include "building/data/BuildingDB.h"
#include "building/economy/GlobalOperater.h"
#include "building/economy/GoldEarningLvManager.h"
#include "building/economy/PlayerLvManager.h"
#include "building/save/BuildingGuideManager.h"
#include "core/GameEngine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Prefs.h"
#include "engine/system/Time.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "support/BuildingGame.h"
#include "support/LoggedEvents.h"

namespace yard {
namespace {

using enum GlobalEvents;
using enum BUILDING_GLOBAL_BUFF_TYPE;

// Also the highest building id: finishing it leaves the current id at 9 instead of moving on to
// 10.
constexpr int kShippedBuildings = 9;
constexpr float kHour = 3600;

int Earning(int elements) {
    return GoldEarningLvManager::instance().GetEarningGold(elements);
}

int WorkersAt(int level) {
    return Worker_countlvConfigManager::instance().Require(level).workers;
}

// Matches on the shared material itself, so a renderer that was given its own copy of the golden
// material would not be counted.
int GoldenBricks() {
    const auto golden = Hub().matMgr.GetMaterial(MaterialDefine::goldenBrikeMat);
    int count = 0;
    for (const SceneObject* root : RootObjects()) {
        count += std::ranges::count(root->GetAllInChildren<MeshRenderer>(), golden, &MeshRenderer::SharedMaterial);
    }
    return count;
}

void ExpectEveryElementStandsOnce(int id) {
    // Multisets keep repeats, so an element built twice at one spot, or two data entries sharing a
    // spot with only one standing, makes the sets differ. Coordinates are compared as exact
    // floats, so an element must end precisely on its data position, not merely near it.
    std::multiset<std::array<float, 3>> wanted, standing;
    for (const BuildingElem& elem : BuildingDB::instance().GetModelOfBuilding(id)->elemList) {
        wanted.insert({elem.position.x, elem.position.y, elem.position.z});
    }
    for (const SceneObject* object : BuildingGame::Standing(id)) {
        standing.insert({object->LocalPosition().x, object->LocalPosition().y, object->LocalPosition().z});
    }
    // The message prints just the sizes; when both numbers agree, the counts are right and some
    // element stands in the wrong place.
    EXPECT_TRUE(standing == wanted) << standing.size() << " stand of " << wanted.size();
}

/// With the fewest and the most workers, with and without the superman.
void ExpectItFinishesExactly(int id, int progress) {
    // Two levels times two superman settings make four complete games for each call.
    for (const int level : {1, SiteSetup::kHighest}) {
        for (const bool hasSuperman : {false, true}) {
            SCOPED_TRACE(fmt::format("building {}, level {}, superman {}", id, level, hasSuperman));
            BuildingGame game(
                {.building = id, .progress = progress, .workerCntLv = level, .workerAttrLv = level, .gameSpeed = 40});
            game.WaitUntilEntered();
            // Taken from the record because `progress` may be negative, as with the -20 used for
            // buildings 2 to 9, and so cannot serve as the number of elements already built.
            const int before = BuildingRecord().currentBuildingProgress;
            // An ASSERT in a helper returns from the helper alone, so after a timeout the
            // remaining combinations of this building are skipped while the caller's loop still
            // goes on to the next id.
            ASSERT_TRUE(game.WaitUntil(
                [&] {
                    // Raised at each poll as long as a worker exists, so the superman is called
                    // again and again, also while he may still be at work.
                    if (hasSuperman && game.World().GetWorkersCount() > 0) game.Raise(e_CallSuperMan);
                    return game.World().isBuildFinish();
                },
                kHour));
            game.Wait(0.5f);

            ExpectEveryElementStandsOnce(id);
            // Holds to the coin only if the game starts with none and each newly laid element pays
            // once. With 180 of 200 elements present at the start, the total must equal
            // Earning(20).
            EXPECT_EQ(GlobalOperater::coin(), Earning(game.World().building().totalElem() - before));
            EXPECT_EQ(BuildingRecord().currentBuildingID, std::min(id + 1, kShippedBuildings));
            EXPECT_EQ(BuildingRecord().currentBuildingProgress, 0);
            EXPECT_EQ(TracedParameters("FinishBuild").size(), 1u);
            EXPECT_NE(FindObject("C_dynamic"), nullptr);
            EXPECT_EQ(game.Errors(), "");
        }
    }
}

TEST(BuildingScene, TheFirstBuildingRisesFromNothing) {
    ExpectItFinishesExactly(1, 0);
}

TEST(BuildingScene, EveryOtherBuildingGetsItsLastElements) {
    for (int id = 2; id <= kShippedBuildings; ++id) ExpectItFinishesExactly(id, -20);
}

// GoogleTest skips suites whose name starts with DISABLED_ unless told to run them; this one plays
// 36 full constructions.
TEST(DISABLED_BuildingSoak, EveryBuildingRisesFromNothing) {
    for (int id = 1; id <= kShippedBuildings; ++id) ExpectItFinishesExactly(id, 0);
}

TEST(BuildingScene, ATruckUnloadsWhatItWasLoadedWithThoughTheGuideMovesOn) {
    BuildingGame game({.knowsTheGuide = false});
    game.WaitUntilEntered();
    const int slots = game.World().brikePile().m_bd->totalElem();
    // Integer division rounds the missing third down: 100 slots give 100 - 33 = 67 bricks.
    EXPECT_EQ(game.World().brikePile().brikeLeft(), slots - slots / 3);
    EXPECT_EQ(game.World().BrikesLeft(), 0);
    game.Wait(0.3f);
    // The guide step ends 0.3 s into the visit, ahead of the wait for the unloading, so the load
    // must not be worked out afresh from the guide's new state.
    BuildingGuideManager::instance().FinishGuide(BuildingGuideDefine::screen_speedup);

    ASSERT_TRUE(game.WaitUntil([&] { return !game.World().dischaging(); }, 30));
    EXPECT_EQ(game.World().BrikesLeft(), slots);
    EXPECT_EQ(TracedParameters("Guide_Start").size(), 1u);
    EXPECT_EQ(game.Errors(), "");
}

TEST(BuildingScene, WorkersBoughtAtAnyMomentAllArrive) {
    BuildingGame game({.blockOf = 2000});
    game.WaitUntilEntered();
    const auto buyAWorker = [&] { game.Raise(e_ClickBtnWorkerCountLv, false); };
    // The three purchases fall before the unloading has ended, just after it, and when exactly one
    // worker has appeared. Together they lift the level from 1 to 4.
    buyAWorker();
    ASSERT_TRUE(game.WaitUntil([&] { return !game.World().dischaging(); }, 30));
    buyAWorker();
    ASSERT_TRUE(game.WaitUntil([&] { return game.World().GetWorkersCount() == 1; }));
    buyAWorker();
    game.Wait(10);
    EXPECT_EQ(game.World().GetWorkersCount(), WorkersAt(4));

    // Row 4 holds the price of going from level 4 to 5. Passing true pays it, and the coin check
    // follows without a frame in between, so no freshly laid brick can blur the remainder of 1.
    GlobalOperater::setCoin(Worker_countlvConfigManager::instance().Require(4).gold + 1);
    game.Raise(e_ClickBtnWorkerCountLv, true);
    EXPECT_EQ(GlobalOperater::coin(), 1);
    game.Wait(10);
    EXPECT_EQ(game.World().GetWorkersCount(), WorkersAt(5));
}

TEST(BuildingScene, ReturningFindsTheWorkersThereAndTheAbsenceBuilt) {
    BuildingGame game({.progress = 10, .workerCntLv = 3});
    game.WaitUntilEntered();
    EXPECT_FALSE(BuildingManager::instance().CanChangeBuildingSceneTo(1));
    // An absence lasting 20 times the seconds per hosted brick adds 20 elements to the 10 already
    // there, hence 30.
    game.LeaveAndReturn(20 * GameValueGetter::GetValue(ValueId::kSecondsPerHostedBrick));
    EXPECT_EQ(game.Standing(1).size(), 30u);
    EXPECT_EQ(game.World().GetWorkersCount(), WorkersAt(3));
    EXPECT_EQ(FindObject("C_dynamic"), nullptr);

    game.LeaveAndReturn(24 * kHour);
    EXPECT_TRUE(game.World().isBuildFinish());
    // The record moves on to building 2 while the scene still shows the finished building 1, which
    // is why the elements of 1 are checked next.
    EXPECT_EQ(BuildingRecord().currentBuildingID, 2);
    ExpectEveryElementStandsOnce(1);
    EXPECT_EQ(game.Errors(), "");
}

TEST(BuildingScene, LeavingInTheThickOfWorkLosesNoElement) {
    BuildingGame game({.blockOf = 400, .workerCntLv = 8, .gameSpeed = 10});
    game.WaitUntilEntered();
    for (int visit = 0; visit < 30 && !game.World().isBuildFinish(); ++visit) {
        // Zero seconds away leaves no absence to build for, so a brick dropped on leaving could
        // not be hidden by hosted progress.
        game.LeaveAndReturn(0);
        game.Raise(e_CallSuperMan);
        game.Wait(game.dice.Float(0, 5));
    }
    ASSERT_TRUE(game.World().isBuildFinish());
    ExpectEveryElementStandsOnce(1);
    EXPECT_EQ(game.Errors(), "");
}

TEST(BuildingScene, ACrashCostsOnlySecondsOfProgress) {
    BuildingGame game({.gameSpeed = 5});
    game.WaitUntilEntered();
    game.Wait(15);
    const int builtEarlier = BuildingRecord().currentBuildingProgress;
    ASSERT_GT(builtEarlier, 0);
    game.Wait(4);
    // A separate getter loads what was really stored, whereas BuildingRecord() would show the live
    // values. Stored progress may trail by the last 4 seconds of play but not by more.
    BuildingSaveDataGetter stored;
    stored.Load();
    EXPECT_GE(stored.buildingSaveData().currentBuildingProgress, builtEarlier);
    EXPECT_GT(stored.buildingSaveData().playerExp, 0);
}

TEST(BuildingScene, GoldBuffsMultiplyEachOtherAndOnlyOneOutlastsTheVisit) {
    BuildingGame game({.blockOf = 4000});
    game.WaitUntilEntered();
    for (const auto buff : {e_mutlipleGold, e_mutlipleGold, e_goldBrike, e_goldBrike})
        game.Raise(e_AddBuildingGlobalBuff, buff);
    // Raising the multiple-gold buff twice gives 2 stacks and 1200 s, yet the factor applies once;
    // the golden-brick buff stays at one stack.
    EXPECT_EQ(game.World().buffMgr().GetBuffSurive(e_mutlipleGold), 1200);
    EXPECT_EQ(game.World().buffMgr().GetBuffStacks(e_goldBrike), 1);
    const int multiple = GameValueGetter::RequireInt(ValueId::kMultipleGoldFactor);
    // Lays one brick directly, with no frame since the buffs were raised. Factors of 2 and 5, for
    // instance, must pay Earning(10), not Earning(7).
    game.World().building().AddBrike(game.World().building().GetNextIdx());
    EXPECT_EQ(GlobalOperater::coin(), Earning(multiple * GameValueGetter::RequireInt(ValueId::kGoldenBrickFactor)));

    game.LeaveAndReturn(200);
    EXPECT_FALSE(GlobalOperater::goldBrikeFlag());
    EXPECT_EQ(game.World().buffMgr().GetGoldMultiple(), multiple);
    EXPECT_EQ(game.World().buffMgr().GetBuffStacks(e_mutlipleGold), 2);
    // 1200 s less 200 s away leaves 1000; the tolerance of 3 allows for time spent leaving and
    // entering. The next absence of 1000 s then uses up the rest.
    EXPECT_NEAR(game.World().buffMgr().GetBuffSurive(e_mutlipleGold), 1000, 3);
    game.LeaveAndReturn(1000);
    EXPECT_EQ(game.World().buffMgr().GetGoldMultiple(), 1);
    EXPECT_EQ(BuildingRecord().multipleGoldStacks, 0);
}

TEST(BuildingScene, BricksThatCameGoldenByTruckTurnPlainAgain) {
    BuildingGame game({.blockOf = 4000});
    game.WaitUntilEntered();
    game.Raise(e_AddBuildingGlobalBuff, e_goldBrike);
    ASSERT_TRUE(game.WaitUntil([&] { return !game.World().dischaging(); }, 30));
    // The buff was raised before the unloading ended, so at this point each brick still in the
    // pile must be golden and no other renderer may be.
    EXPECT_EQ(GoldenBricks(), game.World().BrikesLeft());
    ASSERT_TRUE(game.WaitUntil([] { return !GlobalOperater::goldBrikeFlag(); }, 600));
    game.Wait(10);
    EXPECT_EQ(GoldenBricks(), 0);
}

TEST(BuildingScene, ADragTurnsTheRigAndTheCameraClimbsWithTheBuilding) {
    BuildingGame game({.building = kShippedBuildings, .progress = -100});
    game.WaitUntilEntered();
    const auto& rig = *FindComponent<BuildingCameraContral>();
    const float yaw = rig.Object().Euler().y;
    game.Drag({200, 640}, {560, 640}, 0.5f);
    game.Wait(20);
    // The drag covers 360 pixels and is expected to turn the rig by half of MoveStepAngle. The 20
    // s wait lets both the turn and the camera's climb settle.
    EXPECT_NEAR(rig.Object().Euler().y, yaw + rig.MoveStepAngle / 2, 0.5f);
    const auto* script = BuildingDB::instance().GetBuildingScriptData(
        BuildingConfigManager::instance().Require(kShippedBuildings).building);
    EXPECT_LT(glm::distance(rig.cameraTransform().LocalPosition(),
                            script->CameraBand(game.World().building().currentY()).offset),
              0.5f);
}

/// Buys the cheapest upgrade as soon as it can; never taps, watches a video or plays a merge game.
bool BuyCheapestUpgrade() {
    const auto tracks = UpgradeTrack::All();
    // The pair sorts by isMax first, so {false, 500} comes before {true, 0}. A maxed track is
    // picked only when all of them are maxed.
    const auto cheapest =
        std::ranges::min_element(tracks, {}, [](const auto& track) { return std::pair(track.isMax, track.gold); });
    // Too few coins returns false and counts as waiting; everything at its maximum returns true,
    // so a player with nothing left to buy does not count as waiting.
    if (cheapest->Check() != CheckLevelUpState::success) return cheapest->isMax;
    // The index relies on the order of UpgradeTrack::All(): worker attribute, worker count, then
    // gold earning.
    switch (cheapest - tracks.begin()) {
        case 0: BuildingGame::Raise(e_ClickBtnWorkerAttrLv, true); break;
        case 1: BuildingGame::Raise(e_ClickBtnWorkerCountLv, true); break;
        default: GoldEarningLvManager::instance().LevelUp(true);
    }
    return true;
}

TEST(DISABLED_BuildingSoak, APatientPlayerIsNeverLongWithoutAnUpgrade) {
    BuildingGame game;
    for (int id = 1; id <= kShippedBuildings; ++id) {
        game.WaitUntilEntered();
        int seconds = 0, waiting = 0, longestWait = 0, mostCoins = 0;
        // One game runs through all the buildings, so levels and coins carry over. The cap of 10
        // hours ends a stalled building, which then fails the 4-hour limit below.
        for (; !game.World().isBuildFinish() && seconds < 10 * kHour; ++seconds) {
            game.Wait(1);
            if (PlayerLvManager::instance().CanLevelUp()) PlayerLvManager::instance().LevelUp(1);
            mostCoins = std::max(mostCoins, GlobalOperater::coin());
            // Counts consecutive seconds without a purchase; buying resets it, so longestWait is
            // the longest single stretch and not a sum.
            waiting = BuyCheapestUpgrade() ? 0 : waiting + 1;
            longestWait = std::max(longestWait, waiting);
        }
        const BuildingSaveData& record = BuildingRecord();
        fmt::print("building {}: {} elements in {:.1f} min; longest wait {} s; levels {}/{}/{}; at most {} coins\n", id,
                   game.World().building().totalElem(), seconds / 60.0, longestWait, record.workerAttrLv,
                   record.workerCntLv, record.goldEarningLv, mostCoins);
        EXPECT_LT(seconds, id == 1 ? 7 * 60 : 4 * kHour);
        EXPECT_GT(seconds, 4 * 60);
        EXPECT_LT(longestWait, 8 * 60);
        EXPECT_LT(mostCoins, 100'000'000);
        BuildingManager::instance().ChangeBuindingSceneTo(id + 1);
    }
    EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace yard
