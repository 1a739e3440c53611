#include <gmock/gmock.h>

#include "core/GameEngine.h"
#include "core/entity/EntityRenderer.h"
#include "core/scenepools/ObjectCachePool.h"
#include "core/scenepools/SimpleObjectPool.h"
#include "core/ui/UIResourcesManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/system/Time.h"
#include "support/TestApp.h"

namespace yard {
namespace {

using enum LoadPriority;

class Driver : public Component {
public:
    Driver() {
        InstanceGetter<GameEngine>::setInstance(hub);
        hub.Init(*this);
    }

    GameEngine hub;

private:
    void OnFrame() override { hub.EndTick(Time::Delta()); }
    void OnLateFrame() override { hub.EndLateTick(Time::Delta()); }
};

struct Hub : testing::Test, Tracked {
    Hub() {
        for (const char* path : {"Things/Brick", "Things/Tile"}) RegisterTemplate(path, [](SceneObject&) {});
        RegisterTemplate("Things/Spark", [](SceneObject& root) { root.Add<ParticleSystem>(); });
    }

    void OnElement(const std::string& path, SceneObject* element) { delivered.push_back(path + (element ? "+" : "-")); }

    TestApp app;
    Driver& driver = SceneObject::Create("Driver").Add<Driver>();
    ResourcesManager& resources = driver.hub.resourcesMgr;
    GameObjectPool& pool = driver.hub.gameObjectPool;
    GfxManager& effects = driver.hub.GfxMgr;
    std::vector<std::string> delivered;
};

TEST_F(Hub, RequestsForOnePathShareAResultThatStaysValidForEveryHolder) {
    LoadResultPtr first = resources.AsyncLoadGameObject("Things/Brick", eLow);
    const LoadResultPtr second = resources.AsyncLoadGameObject("things/BRICK", eHigh);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->m_refCount, 2);
    EXPECT_EQ(resources.LoadGameObject("Things/Brick"), nullptr);
    EXPECT_EQ(app.Errors(), "things/brick is async loading\n");

    resources.RecycleLoader(std::exchange(first, nullptr));
    app.Frames(5);
    EXPECT_EQ(second->m_state, LoadState::e_loaded);
    EXPECT_EQ(second->m_asset, resources.GetCache("Things/Brick"));
    EXPECT_EQ(resources.AsyncLoadGameObject("Things/Brick", eLow)->m_state, LoadState::e_loaded);
    EXPECT_EQ(resources.LoadMaterial("Things/Brick"), nullptr);
}

TEST_F(Hub, LoadsStartByPriorityWithinTheLimit) {
    resources.Init(1);
    const auto low = resources.AsyncLoadGameObject("Things/Brick", eLow);
    const auto high = resources.AsyncLoadGameObject("Things/Tile", eHigh);
    const auto laterHigh = resources.AsyncLoadGameObject("Things/Missing", eHigh);
    app.Frames();
    EXPECT_EQ(high->m_state, LoadState::e_loading);
    EXPECT_EQ(laterHigh->m_state, LoadState::e_waiting);
    EXPECT_EQ(low->m_state, LoadState::e_waiting);
    app.Frames(12);
    EXPECT_EQ(laterHigh->m_state, LoadState::e_invalid);
    EXPECT_EQ(low->m_state, LoadState::e_loaded);
}

TEST_F(Hub, ACreaterDeliversLaterOrNotAtAll) {
    std::vector<SceneObject*> made;
    AsyncGameObjectCreater creater([&](SceneObject* object) { made.push_back(object); });
    for (const char* path : {"Things/Brick", "Things/Brick", "Things/Missing"}) {
        const auto before = made.size();
        creater.CreateObject(path, eNormal);
        EXPECT_EQ(made.size(), before);
        app.Frames(4);
    }
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0]->Position(), Vec3(0));
    EXPECT_EQ(made[1]->Position(), Vec3(0, -100, 0));
    EXPECT_EQ(made[2], nullptr);
    EXPECT_EQ(app.Errors(), "entity resources things/missing loaded failed !\n");

    for (const char* path : {"Things/Brick", "Things/Tile"}) {
        creater.CreateObject(path, eNormal);
        creater.CancelLoad();
    }
    app.Frames(4);
    EXPECT_EQ(made.size(), 3u);
    EXPECT_EQ(pool.curCacheCount(), 1);
}

TEST_F(Hub, ThePoolIgnoresASecondReturnAndDestroysStrangers) {
    EXPECT_EQ(pool.Instantiate("Things/Brick", false, true), nullptr);
    const Ref<SceneObject> brick = pool.Instantiate("Things/Brick", true, true);
    const Ref<SceneObject> stranger = pool.Instantiate("Things/Brick", true, false);
    for (const auto& object : {brick, brick, stranger}) pool.Recycle(object);
    app.Frames();
    EXPECT_FALSE(stranger);
    EXPECT_EQ(pool.curCacheCount(), 1);
    EXPECT_EQ(pool.Instantiate("Things/Brick", false, true), brick.Get());
    EXPECT_TRUE(brick->IsActiveInScene());
}

TEST_F(Hub, OverflowPurgesThePoolAndUnloadsWhatIsNotInUse) {
    const Ref<SceneObject> inUse = pool.Instantiate("Things/Tile", true, true);
    std::vector<Ref<SceneObject>> objects{pool.Instantiate("Things/Tile", true, true)};
    while (objects.size() < 52) objects.push_back(pool.Instantiate("Things/Brick", true, true));
    for (int i = 0; i < 51; ++i) pool.Recycle(objects[i]);
    EXPECT_EQ(pool.curCacheCount(), 51);
    pool.Recycle(objects.back());
    app.Frames();
    EXPECT_THAT(objects, testing::Each(testing::IsFalse()));
    EXPECT_TRUE(inUse);
    EXPECT_EQ(resources.GetCache("Things/Brick"), nullptr);
    EXPECT_NE(resources.GetCache("Things/Tile"), nullptr);
}

TEST_F(Hub, AnEffectFollowsItsTargetAndFadesWhenStopped) {
    SceneObject& target = SceneObject::Create("Target");
    const int id =
        effects.PlayGfx("Things/Spark", {.bindTo = target, .offset = kUp, .scale = 2, .length = 3, .isFollow = true});
    target.SetPosition({4, 0, 0});
    app.Wait(1);
    const Ref<SceneObject> spark = FindObject("Spark");
    EXPECT_EQ(spark->Position(), Vec3(4, 1, 0));
    EXPECT_EQ(spark->LocalScale(), Vec3(2));

    effects.StopGfx(id);
    app.Wait(0.55f);
    EXPECT_TRUE(spark->IsActive());
    app.Wait(0.1f);
    EXPECT_FALSE(spark->IsActive());
    EXPECT_EQ(spark->LocalScale(), Vec3(1));
}

TEST_F(Hub, EffectsEndWithTheirTimeOrWithTheHub) {
    effects.PlayGfx("Things/Spark", {.length = 0.5f});
    effects.PlayGfx("Things/Tile", {});
    app.Wait(1);
    EXPECT_EQ(FindObject("Spark"), nullptr);
    const Ref<SceneObject> endless = FindObject("Tile");
    EXPECT_TRUE(endless);
    driver.hub.Release();
    app.Frames();
    EXPECT_FALSE(endless);
    EXPECT_FALSE(InstanceGetter<GfxManager>::instance());
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(Hub, ReplacementMaterialsStack) {
    for (const char* path : {"Gold", "Ice"}) Resources::Register<Material>(path, [] { return Material::Make("Lit"); });
    auto& mesh = SceneObject::Create("Worker").Add<MeshRenderer>();
    const MaterialPtr own = mesh.SharedMaterial();
    EntityRenderer renderer;
    renderer.Init(mesh.Object());
    renderer.SetMaterial("Gold");
    renderer.SetMaterial("Ice");
    renderer.RestoreMatrial();
    EXPECT_EQ(mesh.SharedMaterial(), driver.hub.matMgr.GetMaterial("Gold"));
    EXPECT_NE(mesh.SharedMaterial(), driver.hub.matMgr.GetMaterialOriginal("Gold"));
    renderer.Release();
    EXPECT_EQ(mesh.SharedMaterial(), own);
}

TEST_F(Hub, KeyedPoolsStoreAnObjectOnce) {
    auto& cache = SceneObject::Create("Cache").Add<ObjectCachePool>();
    ObjectCache* item = cache.OcpNew<ObjectCache>("Things/Tile", driver.Object());
    cache.OcpStore(item);
    cache.OcpStore(item);
    EXPECT_EQ(cache.OcpNew<ObjectCache>("Things/Tile", driver.Object()), item);
    EXPECT_NE(cache.OcpNew<ObjectCache>("Things/Tile", driver.Object()), item);
    EXPECT_EQ(cache.OcpNew<ObjectCache>("Things/Missing", driver.Object()), nullptr);

    auto& simple = SimpleObjectPool::Instance();
    simple.Init();
    simple.SetKeyPoolDepthAndKeepNum("piece", 1);
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    const Ref<SceneObject> surplus = SceneObject::Create("Surplus");
    for (const auto& piece : {kept, kept, surplus}) simple.Release("piece", piece);
    app.Frames();
    EXPECT_FALSE(surplus);
    EXPECT_EQ(simple.Get("piece"), kept.Get());
    EXPECT_EQ(simple.Get("piece"), nullptr);
}

TEST_F(Hub, InterfaceElementsLoadOutsideTheBuildingWorldAndAgain) {
    driver.hub.Release();
    auto& ui = UIResourcesManager::instance();
    ui.Init(driver);
    for (const char* path : {"Things/Tile", "Things/Tile", "Things/Missing"}) {
        ui.AsyncLoadUIElem(path, {this, &Hub::OnElement});
        app.Frames(4);
    }
    EXPECT_THAT(delivered, testing::ElementsAre("Things/Tile+", "Things/Tile+", "Things/Missing-"));
}

}  // namespace
}  // namespace yard
