/*
 * Covers how the game picks its first scene, what is traced when the town is entered, and how
 * SceneSwitcher reports a load. The tests build a real Game and then read the outcome from the
 * active scene, the traced events and the singletons. Saved preferences decide the start, so they
 * are written after the Game is constructed but before it is left to load.
 */
#include <gmock/gmock.h>

#include "building/BuildingManager.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Prefs.h"
#include "gamedata/GameDataMgr.h"
#include "shell/app/GameMgr.h"
#include "shell/app/SceneSwitcher.h"
#include "support/Game.h"
#include "support/LoggedEvents.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Two saved facts and the outcome they should lead to: the town opens only when both are true.
struct FirstScene {
    bool hasBallRun;
    bool knowsTheTown;
    bool opensTheTown;
};

TEST(StartTest, ThePlayerWhoKnowsTheTownAndHasARunStartsThere) {
    for (const auto [hasBallRun, knowsTheTown, opensTheTown] :
         {FirstScene{false, true, false}, FirstScene{true, false, false}, FirstScene{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << hasBallRun << knowsTheTown);
        Game game;
        // Set before WaitUntilLoaded, because the choice of the first scene is made during
        // loading.
        if (hasBallRun) Prefs::SetInt("nextBallId", 3);
        Prefs::SetInt("TapBuildingGuide", knowsTheTown);
        game.WaitUntilLoaded();
        EXPECT_EQ(Scenes::ActiveName() != "2048Ball", opensTheTown) << Scenes::ActiveName();
        // The count shows that entering is traced once, and not at all when the ball game starts.
        EXPECT_EQ(TracedParameters("EnterBuild").size(), opensTheTown ? 1u : 0u);
        if (opensTheTown) {
            EXPECT_THAT(TracedParameters("EnterBuild"), ElementsAre(HasSubstr(R"("EnterPlace":"Home")")));
            EXPECT_EQ(BuildingManager::instance().m_fromGame, MainGameTypeDefine::e_Ball2048);
        }
        EXPECT_EQ(game.Errors(), "");
    }
}

TEST(StartTest, ComingFromTheHexagonGameIsTracedAsSuchAndFromHomeNotAtAll) {
    Game game;
    game.WaitUntilLoaded();
    GameMgr::instance().OpenBuilding(MainGameTypeDefine::e_Hex);
    game.WaitUntilLoaded();
    EXPECT_THAT(TracedParameters("HexEnterBuild"), ElementsAre(HasSubstr(R"("EnterPlace":"Home")")));
    EXPECT_EQ(BuildingManager::instance().m_fromGame, MainGameTypeDefine::e_Hex);
    // The town is on screen already, so this call must add neither kind of trace; the two counts
    // together stay at 1.
    GameMgr::instance().OpenBuilding(MainGameTypeDefine::e_Home);
    game.Frames();
    EXPECT_EQ(TracedParameters("HexEnterBuild").size() + TracedParameters("EnterBuild").size(), 1u)
        << "the building shown already cannot be entered again";
}

TEST(StartTest, TheSceneSwitcherHoldsTheSceneBackAndReportsNearlyDoneOnce) {
    Game game;
    game.WaitUntilLoaded();
    std::vector<float> reports;
    int arrivals = 0;
    SceneSwitcher::Instance().AsyncLoadScene(
        "2048Hex", [&] { ++arrivals; }, [&](float progress) { reports.push_back(progress); });
    // Asked for while the first load is still running, this request must be ignored. Its callbacks
    // leave marks that cannot be missed: a report of -1, or 100 more arrivals.
    SceneSwitcher::Instance().AsyncLoadScene(
        "2048Ball", [&] { arrivals += 100; }, [&](float) { reports.push_back(-1); });
    game.WaitUntilLoaded();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 0.99f);
    // Leaves out the last report, the single 0.99; the ones before it must be real progress below
    // 0.9.
    EXPECT_THAT(std::vector(reports.begin(), reports.end() - 1),
                testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(0.9f))));
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Scenes::ActiveName(), "2048Hex");
    EXPECT_EQ(SceneSwitcher::Instance().state(), LoadState::e_loaded);
    EXPECT_EQ(SceneSwitcher::Instance().progress(), 1);

    GameMgr::instance().Open2048Ball();
    // Wipes the state left by the previous load, so the e_loaded found below can only come from
    // this change of scene, which did not go through AsyncLoadScene here.
    SceneSwitcher::Instance().setState(LoadState::e_invalid);
    game.WaitUntilLoaded();
    EXPECT_EQ(SceneSwitcher::Instance().state(), LoadState::e_loaded) << "any change of scene counts";
    // The callback of the finished load must not be called again.
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace yard
