/*
 * Checks the building models, scenes and worker routes against the rules that building them up
 * brick by brick depends on. The fixture starts the game in the home scene and waits for it to
 * load. The models and scripts come from the building database, while the scenes are reached
 * through the building manager, one after another in a single running game. That makes the order
 * of the ids matter: each building is finished before the change to its scene.
 */
#include <gmock/gmock.h>

#include "building/BuildingManager.h"
#include "building/data/BuildingDB.h"
#include "content/building/world/Lot.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "gamedata/tables/Configs.h"
#include "shell/effects/HUDCanvas.h"
#include "support/Game.h"

namespace yard {
namespace {

struct WorldContentTest : testing::Test {
    // Members are constructed before this body runs, so the game already exists when the wait
    // begins.
    WorldContentTest() { game.WaitUntilLoaded(); }

    static constexpr int kBuildings = 9;
    Game game{{.firstScene = MainGameTypeDefine::e_Home}};
};

TEST_F(WorldContentTest, EachBuildingRisesFromTheGroundAndIsLargerThanTheLast) {
    ASSERT_EQ(BuildingConfigManager::instance().Count(), kBuildings);
    int lastCount = 0;
    for (int id = 1; id <= kBuildings; ++id) {
        SCOPED_TRACE(id);
        const BuildingData* model = BuildingDB::instance().GetModelOfBuilding(id);
        ASSERT_TRUE(model);
        // The exchange stores this building's count and yields the previous one, so each model is
        // compared with the one before it and the first with 0.
        ASSERT_GT(model->totalElem(), std::exchange(lastCount, model->totalElem()));
        // Starts a tenth of a brick's scale below the ground: at scale 1 the first brick may lie
        // from -0.1 up to just under 0.11.
        float level = -0.1f * model->elemList.front().scale;
        for (const BuildingElem& elem : model->elemList) {
            // The list has to be sorted by height, with no gap between neighbours: at scale 2 the
            // next brick may be level with the last or less than 0.42 higher, never lower.
            // Otherwise bricks placed in list order would hang in the air.
            ASSERT_THAT(elem.position.y - level, testing::AllOf(testing::Ge(0), testing::Lt(0.21f * elem.scale)));
            level = elem.position.y;
        }
        for (const std::string& path : model->prefabPaths) EXPECT_TRUE(Resources::Load<Template>(path)) << path;
    }
    EXPECT_GE(lastCount, 5000);
}

TEST_F(WorldContentTest, EachBuildingHasItsIconItsSceneAndRoutesThatStayOutsideIt) {
    for (int id = 1; id <= kBuildings; ++id) {
        const BuildingConfig& row = BuildingConfigManager::instance().Require(id);
        SCOPED_TRACE(row.building);
        EXPECT_TRUE(Resources::Load<Sprite>("Common/UI/Atlas/CommonBuildingAtlas/" + row.icon));
        BuildingManager::instance().FinishBuilding(id);
        // The game is expected to be in the first building's scene already, so a change is asked
        // for from the second on.
        if (id > 1) BuildingManager::instance().ChangeBuindingSceneTo(id);
        game.WaitUntilLoaded();
        game.Play("wait 0.1 \n expect scene " + row.scene);
        EXPECT_TRUE(FindObject(row.scene + "/C_dynamic"));
        EXPECT_TRUE(HUDCanvas::instance());

        const BuildingScriptData* script = BuildingDB::instance().GetBuildingScriptData(row.building);
        ASSERT_TRUE(script);
        // The front of the lot is on the negative z side: with a half depth of 5, the points of a
        // route need a z below -5.
        const float front = -Lot(BuildingDB::instance().GetModelOfBuilding(id)->bounds).half.y;
        // The assembly place is a single point, wrapped as a route of one so that it passes
        // through the same check.
        for (const Route& route : {script->getBrikePath, script->workerPatrol, {script->workerAssembly}}) {
            for (const Vec3 point : route) EXPECT_LT(point.z, front);
        }
    }
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(WorldContentTest, AWorkerStacksHisBricksUpwardsInFrontOfHim) {
    const SceneObject* hands = Instantiate("building/model/npc/worker_01").FindDescendant("joint2");
    ASSERT_TRUE(hands);
    // The two points are 0.2 apart along the hand joint's own x axis. In the world this must come
    // out as 0.2 of height, so a brick placed further along negative x lies on top of the first.
    const Vec3 first = hands->LocalToWorld({0.07f, 0.02f, 0.21f});
    EXPECT_GT(first.z, 0.2f);
    EXPECT_NEAR(hands->LocalToWorld({-0.13f, 0.02f, 0.21f}).y - first.y, 0.2f, 0.001f);
}

}  // namespace
}  // namespace yard
