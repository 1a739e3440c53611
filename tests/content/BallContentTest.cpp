// The ball game's skins: their models, whose colliders are the balls the game counts on, and their numbers.
#include <gmock/gmock.h>

#include <set>

#include "engine/physics/Physics2D.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "gamedata/tables/Configs.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/balls/BallSpawner.h"
#include "support/Game.h"

namespace yard {
namespace {

// Finds the highest ball number that an unlock row names. An empty table gives 0, which would
// leave the material loop below with nothing to check; the row count expected at the end rules
// that out.
int LastTarget() {
    int last = 0;
    for (const BallunlockConfig& stage : BallunlockConfigManager::instance().Rows()) {
        last = std::max(last, stage.unlock_ball_id);
    }
    return last;
}

TEST(BallContent, EverySkinHasItsModelsWithTheirCollidersAndAMaterialForEveryNumber) {
    Game game;
    game.WaitUntilLoaded();
    SceneObject& shelf = SceneObject::Create("Shelf");
    // The balls are made under an inactive parent, so they can be measured without taking part in
    // a running game.
    shelf.SetActive(false);
    int skins = 0;
    for (const SkinConfig& skin : SkinConfigManager::instance().Rows()) {
        // The table also holds rows of other game types, which are not judged here.
        if (skin.gameType != 1) continue;
        ++skins;
        for (int model = 1; model <= BallSpawner::m_maxPrefabCount; ++model) {
            const SceneObject& ball = Instantiate(fmt::format("{}/Prefab/{}", skin.chessPath, model), &shelf);
            const auto* collider = ball.Get<CircleCollider2D>();
            ASSERT_TRUE(collider && ball.Get<Body2D>()) << skin.chessPath << " " << model;
            // The collider's radius is in the model's own units, so the scale has to be applied
            // first: 0.5 at scale 2 would count as 1.
            EXPECT_FLOAT_EQ(collider->radius * ball.LocalScale().x, Ball::RadiusOfModel(model))
                << skin.chessPath << " " << model;
        }
        // Materials are matched by name, gathered once for each skin and then looked up for the
        // numbers from 1 to the last target.
        std::set<std::string> materials;
        for (const MaterialPtr& material : Resources::LoadAll<Material>(skin.chessPath + "/Mat")) {
            materials.insert(material->name);
        }
        for (int number = 1; number <= LastTarget(); ++number) {
            EXPECT_TRUE(materials.contains(BallConfigManager::instance().Require(number).material))
                << skin.chessPath << " " << number;
        }
    }
    // Without a fixed count, a filter that matched no row would let the loop above pass unseen.
    EXPECT_EQ(skins, 3);
    EXPECT_GE(BallunlockConfigManager::instance().Count(), 20);
    EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace yard
