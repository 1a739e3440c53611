/*
 * Exercises the shared-instance helpers, the id counters and the object pools, mostly by comparing
 * addresses and the order in which things come back. The singleton tests restart the app or load
 * an empty scene to see what survives. The pool tests hand objects over, keep their bare addresses
 * and then check which of them is lent out again. Pools differ in order and in what they do when
 * full, so each has its own expectations.
 */
#include <gmock/gmock.h>

#include "core/access/IDAllocer.h"
#include "core/access/ManualSingleton.h"
#include "core/access/SingletonMono.h"
#include "core/pools/DicObjPool.h"
#include "core/pools/ObjArrayPool.h"
#include "core/pools/SelfLinkObjArrayPool.h"
#include "core/pools/StackObjPool.h"
#include "core/timing/CoroutineAgent.h"
#include "engine/scene/Scenes.h"
#include "support/TestApp.h"

namespace yard {

// The type's name shows up in the name of the object that is made when no component was placed.
struct Conductor : SingletonMono<Conductor> {};

namespace {

struct Counter : Singleton<Counter> {
    int count = 0;
};

struct Manual : ManualSingleton<Manual> {};

// Starts dirty and is cleaned by reset alone, so the flag tells an object that went through a pool
// from a fresh one.
struct Pooled : IPoolObj<int> {
    explicit Pooled(int poolKey = 0) : poolKey(poolKey) {}
    int key() const override { return poolKey; }
    void reset() override { isDirty = false; }

    int poolKey;
    bool isDirty = true;
};

// Passes ownership to the pool and returns the bare address. Use the address for comparison only:
// a full pool may already have destroyed the object.
template <class Pool>
Pooled* Give(Pool& pool, int key = 0) {
    auto object = std::make_unique<Pooled>(key);
    Pooled* address = object.get();
    pool.recycle(std::move(object));
    return address;
}

TEST(Singletons, LastOneRun) {
    TestApp app;
    Counter::instance().count = 3;
    EXPECT_TRUE(Manual::Init());
    EXPECT_FALSE(Manual::Init());
    // A restart ends both kinds: the counter is made anew with 0, while the manual one stays null
    // until Init is called again.
    app.Restart();
    EXPECT_EQ(Counter::instance().count, 0);
    EXPECT_EQ(Manual::instance(), nullptr);
}

TEST(Singletons, AComponentIsFoundOrElseMadeAndKeptAcrossScenes) {
    TestApp app;
    // The scene builds nothing, so loading it takes the placed component away and the next call to
    // instance has to make one.
    Scenes::Register("Empty", [](SceneObject&) {});
    Conductor& placed = SceneObject::Create("Placed").Add<Conductor>();
    EXPECT_EQ(&Conductor::instance(), &placed);

    Scenes::Load("Empty");
    app.Frames();
    // Held as a Ref, which goes empty if the object is destroyed, so the last check also shows
    // that the made one outlived a scene change.
    const Ref<Conductor> made = Conductor::instance();
    EXPECT_EQ(made->Object().Name(), "Conductor (Singleton)");
    Scenes::Load("Empty");
    app.Frames();
    EXPECT_EQ(&Conductor::instance(), made.Get());
}

TEST(Singletons, TheRoutineHostOutlivesScenesUntilDestroyed) {
    TestApp app;
    Scenes::Register("Empty", [](SceneObject&) {});
    const Ref<CoroutineAgent> agent = CoroutineAgent::Instance();
    EXPECT_EQ(agent->Object().Name(), "CoroutineAgent");
    Scenes::Load("Empty");
    app.Frames();
    EXPECT_EQ(&CoroutineAgent::Instance(), agent.Get());
    CoroutineAgent::Destroy();
    // Destruction is complete once frames have run; after that the Ref is empty and asking again
    // makes a new host.
    app.Frames();
    EXPECT_FALSE(agent);
    EXPECT_TRUE(CoroutineAgent::Instance().Object().IsActive());
}

TEST(Ids, CountUpFromTheStartUntilReset) {
    // Each allocator counts for itself, and a reset goes back to its own start, 50000 here, not to
    // zero.
    IDAllocer_Int32 npcs(50000);
    IDAllocer_uint others(1);
    std::vector<std::int64_t> ids;
    for (int index = 0; index < 3; ++index) ids.push_back(npcs.AllocID());
    for (int index = 0; index < 2; ++index) ids.push_back(others.AllocID());
    npcs.Reset();
    ids.push_back(npcs.AllocID());
    EXPECT_THAT(ids, testing::ElementsAre(50000, 50001, 50002, 1, 2, 50000));
}

TEST(ObjectPools, ResetAndKeepTheirOrderAndCap) {
    TestApp app;
    // Two fit under a key, so the third is turned away and the second is the newest. A key of -1
    // is ignored when given and yields null when asked for.
    ObjArrayPool<Pooled> byNumber(2, 2);
    Give(byNumber);
    const Pooled* newest = Give(byNumber);
    Give(byNumber);
    Give(byNumber, -1);
    const auto taken = byNumber.alloc(0);
    EXPECT_EQ(taken.get(), newest);
    EXPECT_FALSE(taken->isDirty);
    EXPECT_EQ(byNumber.alloc(-1), nullptr);

    // This pool lends the oldest first, the opposite of the one above.
    DicObjPool<int, Pooled> byKey(2);
    const Pooled* oldest = Give(byKey, 7);
    Give(byKey, 7);
    EXPECT_EQ(byKey.alloc(7).get(), oldest);

    StackObjPool<> stack(1);
    Give(stack);
    Give(stack);
    EXPECT_EQ(stack.Count(), 1u);

    // A pool that is gone before the collection must have left the holder, or GC would reach a
    // destroyed object.
    std::make_unique<StackObjPool<>>(1).reset();
    ObjPoolGCHolder::instance().GC();
    // Both pools still held an object under these keys, so null shows that the collection emptied
    // them.
    EXPECT_EQ(byNumber.alloc(0), nullptr);
    EXPECT_EQ(byKey.alloc(7), nullptr);
    // The stack was emptied as well. The object is dirty, hence newly made: one from the pool
    // would have been reset.
    EXPECT_TRUE(stack.allocT<Pooled>()->isDirty);
}

TEST(ObjectPools, TheSelfLinkedPoolKeepsEverythingInOrderAndTakesFromTheMiddle) {
    struct Linked : ISelfLinkPoolObj<int> {
        int key() const override { return 1; }
        void reset() override {}
    };
    // Differs from its base in type alone, so that the pool can be asked for one type among
    // objects with the same key.
    struct Other : Linked {};
    TestApp app;
    SelfLinkObjArrayPool pool(2, 50);
    std::vector<const void*> given;
    // One more than the 50 passed to the pool goes in, and nothing is lost: 1 from the middle, 1
    // head and 49 others come out.
    for (int index = 0; index < 51; ++index) {
        auto object = index == 0 ? std::make_unique<Linked>() : std::unique_ptr<Linked>(std::make_unique<Other>());
        given.push_back(object.get());
        pool.recycle(std::move(object));
    }
    // The type filter passes over the head, a Linked, and takes the first Other. Its links must be
    // cleared, or it would still point into the list it left.
    const auto fromMiddle = pool.alloc(1, &typeid(Other));
    EXPECT_EQ(fromMiddle.get(), given[1]);
    EXPECT_EQ(fromMiddle->pre(), nullptr);
    EXPECT_EQ(fromMiddle->next(), nullptr);
    const auto head = pool.alloc(1);
    EXPECT_EQ(head.get(), given[0]);
    int kept = 0;
    for (auto taken = pool.alloc(1); taken; taken = pool.alloc(1)) {
        // Two are already taken, so the remaining ones start at index 2 and come in the order they
        // were given.
        EXPECT_EQ(taken.get(), given[2 + kept++]);
        EXPECT_EQ(taken->pre(), nullptr);
    }
    EXPECT_EQ(kept, 49);
    EXPECT_EQ(pool.alloc(0), nullptr);
    EXPECT_EQ(pool.alloc(2), nullptr);
}

}  // namespace
}  // namespace yard
