/*
 * Drives loading, caching, pooling, effects and material replacement through a GameEngine that is
 * ticked by application frames. Requests return shared results whose state advances as frames run,
 * and results given back are handed out again later. The load updater is also tested alone, with
 * callbacks that let a test decide when a load ends. Many tests finish by comparing the whole
 * error log, so an unexpected message fails them too.
 */
#include <gmock/gmock.h>

#include "core/GameEngine.h"
#include "core/entity/EntityRenderer.h"
#include "core/resources/AssetState.h"
#include "core/resources/AsyncLoadFromResourcesResult.h"
#include "core/resources/ResourcesLoader.h"
#include "core/scenepools/ObjectCachePool.h"
#include "core/scenepools/SimpleObjectPool.h"
#include "core/ui/UIResourcesManager.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/system/Time.h"
#include "support/TestApp.h"

namespace yard {
namespace {

using enum LoadPriority;

// Distinct colours show which registered material a load returned.
constexpr Color kGold{1, 0.8f, 0, 1};
constexpr Color kIce{0.6f, 0.9f, 1, 1};

// Owns the engine and passes it the frame events, so a test advances loads and effects by running
// frames.
class Driver : public Component {
public:
    Driver() {
        // Published before Init, so that code run during Init can already reach the engine through
        // the getter.
        InstanceGetter<GameEngine>::setInstance(hub);
        hub.Init(*this);
    }

    GameEngine hub;

private:
    void OnFrame() override { hub.EndTick(Time::Delta()); }
    void OnLateFrame() override { hub.EndLateTick(Time::Delta()); }
};

// Member order matters: app exists before the driver object is created, and the references that
// follow point into that driver's hub. The constructor body registers templates once all of them
// are ready.
struct Hub : testing::Test, Tracked {
    Hub() {
        // Things/Missing is left unregistered on purpose of the tests below, which use it as a
        // load that fails.
        for (const char* path : {"Things/Brick", "Things/Tile"}) RegisterTemplate(path, [](SceneObject&) {});
        RegisterTemplate("Things/Spark", [](SceneObject& root) { root.Add<ParticleSystem>(); });
    }

    // Records success or failure with the path, so one list shows both the order and the outcome
    // of deliveries.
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
    // Paths are compared in lower case, so this joins the first request despite its spelling and
    // priority, and the count rises to 2.
    const LoadResultPtr second = resources.AsyncLoadGameObject("things/BRICK", eHigh);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->m_refCount, 2);
    // A synchronous load does not wait for one in flight; it returns null and logs the path.
    EXPECT_EQ(resources.LoadGameObject("Things/Brick"), nullptr);
    EXPECT_EQ(app.Errors(), "things/brick is async loading\n");

    // One of two holders lets go, and the other must still see the load finish. The exchange
    // empties the giver's pointer, so it cannot be used after the return.
    resources.RecycleLoader(std::exchange(first, nullptr));
    app.Frames(5);
    EXPECT_EQ(second->m_state, LoadState::e_loaded);
    EXPECT_EQ(second->m_asset, resources.GetCache("Things/Brick"));
    // The asset is cached by now, so the result arrives loaded without another frame.
    EXPECT_EQ(resources.AsyncLoadGameObject("Things/Brick", eLow)->m_state, LoadState::e_loaded);
    // The path is cached as a template, and asking for another type gives null instead of a wrong
    // cast.
    EXPECT_EQ(resources.LoadMaterial("Things/Brick"), nullptr);
}

TEST_F(Hub, EachShorthandLoadsItsOwnType) {
    Resources::Register<Material>("Looks/Gold", [] { return Material::Make("Lit", kGold); });
    Resources::Register<Material>("Looks/Ice", [] { return Material::Make("Lit", kIce); });
    Resources::Register<PhysicMaterial>("Surfaces/Rubber", [] { return std::make_shared<PhysicMaterial>(0.9f, 0.8f); });

    EXPECT_EQ(resources.LoadGameObject("Things/Brick")->name, "Brick");
    EXPECT_EQ(resources.LoadMaterial("looks/GOLD")->GetColor(), kGold);
    const std::shared_ptr<PhysicMaterial> rubber = resources.LoadPhysicMaterial("Surfaces/Rubber");
    ASSERT_NE(rubber, nullptr);
    EXPECT_EQ(rubber->friction, 0.9f);
    EXPECT_EQ(rubber->bounciness, 0.8f);
    EXPECT_EQ(resources.GetCache("surfaces/rubber"), rubber);
    EXPECT_EQ(resources.LoadPhysicMaterial("Things/Brick"), nullptr);  // cached as a template first

    // Two types are in flight together, so a mix-up between their results would show in the casts
    // below.
    const LoadResultPtr template_ = resources.AsyncLoadGameObject("Things/Tile", eNormal);
    const LoadResultPtr material = resources.AsyncLoadMaterial("Looks/Ice", eNormal);
    EXPECT_EQ(material->assetType(), typeid(Material));
    app.Frames(4);
    EXPECT_NE(std::dynamic_pointer_cast<Template>(template_->asset()), nullptr);
    // Stops the test here on failure, since the next line dereferences the pointer.
    ASSERT_NE(std::dynamic_pointer_cast<Material>(material->asset()), nullptr);
    EXPECT_EQ(std::static_pointer_cast<Material>(material->asset())->GetColor(), kIce);
    // The asynchronous load filled the cache that the synchronous one reads.
    EXPECT_EQ(resources.LoadMaterial("Looks/Ice"), material->asset());

    auto& ball = SceneObject::Create("Ball").Add<SphereCollider3D>();
    ball.SetMaterial(*rubber);
    EXPECT_EQ(ball.friction, 0.9f);
    EXPECT_EQ(ball.bounciness, 0.8f);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(Hub, AGivenBackResultIsHandedOutAgainAfterTheTick) {
    // Caching the brick first makes the next request complete at once, so giving it back involves
    // no load in flight.
    resources.LoadGameObject("Things/Brick");
    LoadResultPtr cached = resources.AsyncLoadGameObject("Things/Brick", eHigh);
    cached->nCustomData = 7;
    // Kept as an address for comparison; the tests below do not read through it.
    const AsyncResourcesLoadResult* given = cached.get();
    resources.RecycleLoader(cached);
    resources.RecycleLoader(std::exchange(cached, nullptr));  // twice, yet it is pooled once
    // Within the same tick the returned result is not handed out again, so others may still look
    // at it.
    EXPECT_NE(resources.AsyncLoadGameObject("Things/Brick", eLow).get(), given);

    app.Frames();
    const LoadResultPtr again = resources.AsyncLoadGameObject("Things/Tile", eLow);
    // After a frame the same object returns with its fields reset: the 7 in nCustomData is -1
    // again and the count starts at 1.
    EXPECT_EQ(again.get(), given);
    EXPECT_EQ(again->m_relativeFile, "things/tile");
    EXPECT_EQ(again->m_state, LoadState::e_waiting);
    EXPECT_EQ(again->m_refCount, 1);
    EXPECT_EQ(again->nCustomData, -1);
    EXPECT_FALSE(again->m_recycleFlag);
    EXPECT_EQ(again->asset(), nullptr);
    // A second entry in the pool would give two holders the same object here.
    EXPECT_NE(resources.AsyncLoadGameObject("Things/Brick", eLow).get(), given);
}

TEST_F(Hub, AResultGivenBackInFlightIsPooledOnceItsLoadEnds) {
    resources.LoadGameObject("Things/Brick");
    LoadResultPtr loading = resources.AsyncLoadGameObject("Things/Tile", eNormal);
    const AsyncResourcesLoadResult* given = loading.get();
    // One frame starts the load but does not finish it, which the assertion confirms before the
    // return.
    app.Frames();
    ASSERT_EQ(loading->m_state, LoadState::e_loading);
    resources.RecycleLoader(std::exchange(loading, nullptr));
    app.Frames();
    // A tick has passed, yet the loader still needs the result, so it must not be reused.
    EXPECT_NE(resources.AsyncLoadGameObject("Things/Brick", eLow).get(), given);

    while (!resources.GetCache("Things/Tile")) app.Frames();
    // The tile is cached although nobody held its result, and the result is free once the load has
    // ended.
    EXPECT_EQ(resources.AsyncLoadGameObject("Things/Brick", eLow).get(), given);
}

TEST_F(Hub, TheCacheForgetsAnAssetByItselfOrAllAtOnce) {
    // A second path that yields the same template object, so one asset sits in the cache under two
    // keys.
    Resources::Register<Template>("Things/TileAgain", [] { return Resources::Require<Template>("Things/Tile"); });
    const TemplatePtr brick = resources.LoadGameObject("Things/Brick");
    const TemplatePtr tile = resources.LoadGameObject("Things/Tile");
    EXPECT_EQ(resources.LoadGameObject("Things/TileAgain"), tile);

    // Unloading goes by asset, so both of its paths disappear while the brick stays.
    resources.UnLoadResource(tile);
    EXPECT_EQ(resources.GetCache("Things/Tile"), nullptr);
    EXPECT_EQ(resources.GetCache("Things/TileAgain"), nullptr);
    EXPECT_EQ(resources.GetCache("Things/Brick"), brick);
    resources.UnLoadResource(tile);  // no longer cached: ignored
    EXPECT_EQ(resources.LoadGameObject("Things/Tile"), tile);
    EXPECT_EQ(resources.GetCache("Things/Tile"), tile);

    // Requested just before Release to show that clearing the cache does not drop a pending load;
    // it completes and is cached afterwards.
    const LoadResultPtr spark = resources.AsyncLoadGameObject("Things/Spark", eNormal);
    resources.Release();
    EXPECT_EQ(resources.GetCache("Things/Tile"), nullptr);
    EXPECT_EQ(resources.GetCache("Things/Brick"), nullptr);
    // Already forgotten by Release, so this is ignored without an error.
    resources.UnLoadResource(brick);
    app.Frames(4);
    EXPECT_EQ(spark->m_state, LoadState::e_loaded);
    EXPECT_EQ(resources.GetCache("Things/Spark"), spark->asset());
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(Hub, EmptyPathsAreRefusedWithAMessage) {
    EXPECT_EQ(resources.LoadGameObject(""), nullptr);
    // The caller gets a real result in the invalid state, counted once like others, and need not
    // test for null.
    const LoadResultPtr empty = resources.AsyncLoadGameObject("", eNormal);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->m_state, LoadState::e_invalid);
    EXPECT_EQ(empty->m_refCount, 1);
    // A loader of its own gives access to UnloadResources with a null object.
    ResourcesLoader loader;
    loader.Init({}, {}, 1);
    loader.UnloadResources(nullptr, false);
    EXPECT_EQ(app.Errors(), "sync load res by null path\nasync load res by null path\nunloadresources by a null obj\n");
}

TEST_F(Hub, NoLoadStartsOrEndsWhileUnusedAssetsAreUnloaded) {
    // Counts how often the unload has really begun, judged by its log line.
    const auto unloads = [&] { return app.Logged(LogLevel::Info, "unloadunusedassets do"); };
    const LoadResultPtr tile = resources.AsyncLoadGameObject("Things/Tile", eNormal);
    app.Frames();
    ASSERT_EQ(tile->m_state, LoadState::e_loading);
    // Requested while the tile is loading, so the unload is held back until that load ends.
    resources.UnloadUnusedAssets();
    // The frame limit turns a load that hangs into a failed check instead of an endless test.
    for (int frame = 0; frame < 10 && tile->m_state == LoadState::e_loading; ++frame) app.Frames();
    EXPECT_EQ(tile->m_state, LoadState::e_loaded);
    EXPECT_EQ(unloads(), 0);  // it waited for the load

    // Queued while the unload is still pending. The unload goes first, and the brick waits until
    // it is over.
    const LoadResultPtr brick = resources.AsyncLoadGameObject("Things/Brick", eNormal);
    app.Frames();
    EXPECT_EQ(unloads(), 1);
    // Without this the loop below could run zero times and check nothing.
    ASSERT_TRUE(AssetState::instance().isUnloadingUnusedAssets());
    for (int frame = 0; frame < 10 && AssetState::instance().isUnloadingUnusedAssets(); ++frame) {
        EXPECT_EQ(brick->m_state, LoadState::e_waiting);
        app.Frames();
    }
    app.Frames(4);
    EXPECT_EQ(brick->m_state, LoadState::e_loaded);
    EXPECT_EQ(unloads(), 1);
}

/// An updater whose loads are started and finished by hand.
struct Updater : testing::Test {
    Updater() {
        // Two slots are enough to show both waiting and parallel loads.
        updater.setMaxLoadingCnt(2);
        // Returning false means the load could not start; the attempt is recorded either way.
        updater.doLoad = [this](const LoadResultPtr& result) {
            started.push_back(result->m_relativeFile);
            return result->m_relativeFile != "refused";
        };
        // Returns true once a load has ended, with its final state already set. A path listed in
        // finishing is consumed by its load; others count as still running.
        updater.updateLoadRet = [this](const LoadResultPtr& result) {
            if (!std::erase(finishing, result->m_relativeFile)) return false;
            result->m_state = result->m_relativeFile == "empty" ? LoadState::e_invalid : LoadState::e_loaded;
            return true;
        };
        updater.addToCache = [this](const LoadResultPtr& result) { cached.push_back(result->m_relativeFile); };
        updater.onLoadFailed = [this](const LoadResultPtr& result) { failed.push_back(result->m_relativeFile); };
    }

    // Path and priority are set before insertion, because the queue places the result by its
    // priority. The returned handle lets a test watch the state.
    LoadResultPtr Wait(std::string path, LoadPriority priority) {
        auto result = std::make_shared<AsyncLoadFromResourcesResult>();
        result->m_relativeFile = std::move(path);
        result->m_loadPriority = priority;
        updater.insertWait(result);
        return result;
    }

    TestApp app;
    AsyncLoaderUpdater updater;
    std::vector<std::string> started, finishing, cached, failed;
};

TEST_F(Updater, HigherPrioritiesStartFirstAndEqualOnesInTurnWithinTheLimit) {
    for (const char* path : {"low1", "low2"}) Wait(path, eLow);
    Wait("high1", eHigh);
    Wait("normal", eNormal);
    Wait("high2", eHigh);
    // The count covers waiting loads as well as running ones.
    EXPECT_EQ(updater.LoadingCount(), 5u);
    updater.OnUpdate();
    EXPECT_THAT(started, testing::ElementsAre("high1", "high2"));
    updater.OnUpdate();
    EXPECT_EQ(started.size(), 2u);  // both slots are still taken

    finishing = {"high2"};
    // Starting comes before collecting in a tick, so the slot freed here stays empty until the
    // next update.
    updater.OnUpdate();
    EXPECT_EQ(started.size(), 2u);  // the freed slot is taken at the next tick
    updater.OnUpdate();
    EXPECT_THAT(started, testing::ElementsAre("high1", "high2", "normal"));
    EXPECT_THAT(cached, testing::ElementsAre("high2"));
    // Five were queued and one has finished; the three started and waiting loads of lower rank or
    // later turn still include high1.
    EXPECT_EQ(updater.LoadingCount(), 4u);
}

TEST_F(Updater, ALoadThatCannotStartOrEndsEmptyLeavesThePendingLoads) {
    const LoadResultPtr refused = Wait("refused", eNormal);
    const LoadResultPtr empty = Wait("empty", eNormal);
    const LoadResultPtr fine = Wait("fine", eNormal);
    // With a limit of two, empty and fine both start in this tick, so the refused load does not
    // take up a slot.
    updater.OnUpdate();
    EXPECT_EQ(refused->m_state, LoadState::e_invalid);
    EXPECT_EQ(updater.FindPending("refused"), nullptr);
    EXPECT_EQ(empty->m_state, LoadState::e_loading);
    EXPECT_EQ(fine->m_state, LoadState::e_loading);
    EXPECT_EQ(app.Errors(), "load asset failed ! path : refused\n");

    finishing = {"empty", "fine"};
    // Raised by hand to show that the updater lowers it once nothing is pending.
    AssetState::instance().setIsLoadingAsset(true);
    updater.OnUpdate();
    EXPECT_EQ(empty->m_state, LoadState::e_invalid);
    EXPECT_EQ(fine->m_state, LoadState::e_loaded);
    // A load that cannot start and one that ends without an asset reach the same callback, and
    // neither is cached.
    EXPECT_THAT(failed, testing::ElementsAre("refused", "empty"));
    EXPECT_THAT(cached, testing::ElementsAre("fine"));
    EXPECT_EQ(updater.LoadingCount(), 0u);
    EXPECT_FALSE(AssetState::instance().isLoadingAsset());
}

TEST_F(Hub, LoadsStartByPriorityWithinTheLimit) {
    // A second Init lowers the limit to one, so the order of starting becomes visible.
    resources.Init({}, {}, 1);
    const auto low = resources.AsyncLoadGameObject("Things/Brick", eLow);
    const auto high = resources.AsyncLoadGameObject("Things/Tile", eHigh);
    const auto laterHigh = resources.AsyncLoadGameObject("Things/Missing", eHigh);
    app.Frames();
    EXPECT_EQ(high->m_state, LoadState::e_loading);
    EXPECT_EQ(laterHigh->m_state, LoadState::e_waiting);
    EXPECT_EQ(low->m_state, LoadState::e_waiting);
    // Enough frames for the loads to run one after another. The missing one ends as invalid and
    // must free its slot for the brick.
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
        // Even the second brick, whose template is cached, is not delivered inside the call, so
        // callers never get the callback before CreateObject returns.
        EXPECT_EQ(made.size(), before);
        app.Frames(4);
    }
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0]->Position(), Vec3(0));
    // The object made from the cached template arrives at y -100, unlike the first one.
    EXPECT_EQ(made[1]->Position(), Vec3(0, -100, 0));
    // Failure is delivered as null, so the requester still gets an answer.
    EXPECT_EQ(made[2], nullptr);
    EXPECT_EQ(app.Errors(), "entity resources things/missing loaded failed !\n");

    for (const char* path : {"Things/Brick", "Things/Tile"}) {
        creater.CreateObject(path, eNormal);
        // Cancelled at once, with the brick cached and the tile not yet loaded. Neither is
        // delivered, and one object ends up in the pool.
        creater.CancelLoad();
    }
    app.Frames(4);
    EXPECT_EQ(made.size(), 3u);
    EXPECT_EQ(pool.curCacheCount(), 1);
}

TEST_F(Hub, ThePoolIgnoresASecondReturnAndDestroysStrangers) {
    // With the second argument false, a template that is not cached is not loaded, and the result
    // is null.
    EXPECT_EQ(pool.Instantiate("Things/Brick", false, true), nullptr);
    const Ref<SceneObject> brick = pool.Instantiate("Things/Brick", true, true);
    // The last argument marks whether the object belongs to the pool; this one does not and is
    // destroyed when returned.
    const Ref<SceneObject> stranger = pool.Instantiate("Things/Brick", true, false);
    // The brick is passed twice, and a second entry would let two users receive the same object.
    for (const auto& object : {brick, brick, stranger}) pool.Recycle(object);
    app.Frames();
    EXPECT_FALSE(stranger);
    EXPECT_EQ(pool.curCacheCount(), 1);
    EXPECT_EQ(pool.Instantiate("Things/Brick", false, true), brick.Get());
    // A returned object is switched on again when it is handed out.
    EXPECT_TRUE(brick->IsActiveInScene());
    EXPECT_EQ(pool.Instantiate(TemplatePtr(), true), nullptr);
    EXPECT_EQ(app.Errors(), "ori obj is null\n");
}

TEST_F(Hub, OverflowPurgesThePoolAndUnloadsWhatIsNotInUse) {
    // Stays out of the pool throughout, which is what protects the tile template from being
    // unloaded below.
    const Ref<SceneObject> inUse = pool.Instantiate("Things/Tile", true, true);
    // One tile and 51 bricks make 52 objects, one more than the 51 that fit.
    std::vector<Ref<SceneObject>> objects{pool.Instantiate("Things/Tile", true, true)};
    while (objects.size() < 52) objects.push_back(pool.Instantiate("Things/Brick", true, true));
    for (int i = 0; i < 51; ++i) pool.Recycle(objects[i]);
    EXPECT_EQ(pool.curCacheCount(), 51);
    // The 52nd return empties the pool and destroys this object as well.
    pool.Recycle(objects.back());
    app.Frames();
    EXPECT_THAT(objects, testing::Each(testing::IsFalse()));
    EXPECT_TRUE(inUse);
    // No brick is left in use, so its template leaves the cache, while the tile's stays because of
    // the object still held.
    EXPECT_EQ(resources.GetCache("Things/Brick"), nullptr);
    EXPECT_NE(resources.GetCache("Things/Tile"), nullptr);
}

TEST_F(Hub, AnEffectFollowsItsTargetAndFadesWhenStopped) {
    SceneObject& target = SceneObject::Create("Target");
    const int id =
        effects.PlayGfx("Things/Spark", {.bindTo = target, .offset = kUp, .scale = 2, .length = 3, .isFollow = true});
    // Moved after the effect was requested, so the expected (4, 1, 0) is the new position plus the
    // upward offset and proves that it follows.
    target.SetPosition({4, 0, 0});
    // One second is well within the length of 3, so the later end is due to StopGfx.
    app.Wait(1);
    const Ref<SceneObject> spark = FindObject("Spark");
    EXPECT_EQ(spark->Position(), Vec3(4, 1, 0));
    EXPECT_EQ(spark->LocalScale(), Vec3(2));

    effects.StopGfx(id);
    // The effect is still visible after 0.55 seconds and gone by 0.65, so stopping lets it fade
    // for a moment.
    app.Wait(0.55f);
    EXPECT_TRUE(spark->IsActive());
    app.Wait(0.1f);
    EXPECT_FALSE(spark->IsActive());
    // The scale of 2 is undone, so the next user of the object does not inherit it.
    EXPECT_EQ(spark->LocalScale(), Vec3(1));
}

TEST_F(Hub, EffectsEndWithTheirTimeOrWithTheHub) {
    effects.PlayGfx("Things/Spark", {.length = 0.5f});
    // Without a length the effect has no end of its own and lasts until the hub is released.
    effects.PlayGfx("Things/Tile", {});
    app.Wait(1);
    EXPECT_EQ(FindObject("Spark"), nullptr);
    const Ref<SceneObject> endless = FindObject("Tile");
    EXPECT_TRUE(endless);
    driver.hub.Release();
    app.Frames();
    EXPECT_FALSE(endless);
    // Release also withdraws the manager from the getter, so later lookups find none.
    EXPECT_FALSE(InstanceGetter<GfxManager>::instance());
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(Hub, ReplacementMaterialsStack) {
    for (const char* path : {"Gold", "Ice"}) Resources::Register<Material>(path, [] { return Material::Make("Lit"); });
    auto& mesh = SceneObject::Create("Worker").Add<MeshRenderer>();
    // Remembered before any replacement, to compare with what Release puts back.
    const MaterialPtr own = mesh.SharedMaterial();
    EntityRenderer renderer;
    renderer.Init(mesh.Object());
    renderer.SetMaterial("Gold");
    renderer.SetMaterial("Ice");
    // Takes off Ice, the latest replacement, and uncovers Gold beneath it.
    renderer.RestoreMatrial();
    EXPECT_EQ(mesh.SharedMaterial(), driver.hub.matMgr.GetMaterial("Gold"));
    // The mesh shows the manager's own material for that path, not the registered asset, so
    // changing one need not touch the other.
    EXPECT_NE(mesh.SharedMaterial(), driver.hub.matMgr.GetMaterialOriginal("Gold"));
    // Gold is still in place here, yet Release goes straight back to the mesh's own material.
    renderer.Release();
    EXPECT_EQ(mesh.SharedMaterial(), own);
}

TEST_F(Hub, KeyedPoolsStoreAnObjectOnce) {
    auto& cache = SceneObject::Create("Cache").Add<ObjectCachePool>();
    ObjectCache* item = cache.OcpNew<ObjectCache>("Things/Tile", driver.Object());
    cache.OcpStore(item);
    // Storing twice must keep one entry; otherwise the two requests below would both return this
    // item.
    cache.OcpStore(item);
    EXPECT_EQ(cache.OcpNew<ObjectCache>("Things/Tile", driver.Object()), item);
    EXPECT_NE(cache.OcpNew<ObjectCache>("Things/Tile", driver.Object()), item);
    EXPECT_EQ(cache.OcpNew<ObjectCache>("Things/Missing", driver.Object()), nullptr);

    auto& simple = SimpleObjectPool::Instance();
    simple.Init();
    // A depth of one keeps a single object per key.
    simple.SetKeyPoolDepthAndKeepNum("piece", 1);
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    const Ref<SceneObject> surplus = SceneObject::Create("Surplus");
    // The repeated object is ignored, and the third exceeds the depth and is destroyed.
    for (const auto& piece : {kept, kept, surplus}) simple.Release("piece", piece);
    app.Frames();
    EXPECT_FALSE(surplus);
    EXPECT_EQ(simple.Get("piece"), kept.Get());
    // An empty pool gives null; it does not create an object.
    EXPECT_EQ(simple.Get("piece"), nullptr);
}

TEST_F(Hub, InterfaceElementsLoadOutsideTheBuildingWorldAndAgain) {
    // Released first to show that interface elements load without a running hub.
    driver.hub.Release();
    auto& ui = UIResourcesManager::instance();
    ui.Init(driver);
    // The repeated tile checks a path that was loaded before, and the missing one checks that
    // failure also reaches the callback.
    for (const char* path : {"Things/Tile", "Things/Tile", "Things/Missing"}) {
        ui.AsyncLoadUIElem(path, {this, &Hub::OnElement});
        app.Frames(4);
    }
    EXPECT_THAT(delivered, testing::ElementsAre("Things/Tile+", "Things/Tile+", "Things/Missing-"));
}

}  // namespace
}  // namespace yard
