/*
 * Runs small 2D and 3D scenes and checks where bodies come to rest, which contacts are reported
 * and what queries find. A witness component on a body writes down each touch, entry and exit as
 * text, so the order of events can be compared as one list. The fixture builds discs and spheres
 * of radius 0.5 under a common root, and the tests then let the app run for a set time.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/resources/Resources.h"
#include "support/TestApp.h"

namespace yard {
namespace {

using testing::ElementsAre;

template <class Collider>
struct Witness : Component, ContactListener<Collider> {
    void OnContactBegin(Collider& other) override {
        // The touch is noted before the object destroys itself, since the component goes with it
        // and its members must not be used afterwards.
        seen.push_back("touch " + other.Object().Name());
        if (destroysOnTouch) Object().DestroyNow();
    }
    void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.Object().Name()); }

    std::vector<std::string> seen;
    bool destroysOnTouch = false;
};

struct PhysicsTest : testing::Test {
    SceneObject& Disc(Vec3 position) {
        SceneObject& disc = root.AddChild("Disc", position);
        disc.Add<Body2D>();
        disc.Add<CircleCollider2D>(0.5f);
        return disc;
    }

    SceneObject& Sphere(Vec3 position) {
        SceneObject& sphere = root.AddChild("Sphere", position);
        sphere.Add<Body3D>();
        sphere.Add<SphereCollider3D>(0.5f);
        return sphere;
    }

    TestApp app;
    SceneObject& root = SceneObject::Create("Root");
};

// The disc has depth 2 and the floor and zone depth 0: the 2D world ignores depth when they meet,
// yet the disc has to keep its own.
TEST_F(PhysicsTest, ADiscFallsThroughATriggerAndRestsUntilItsFloorMoves) {
    SceneObject& floor = root.AddChild("Floor", {0, -0.5f, 0});
    auto& floorCollider = floor.Add<BoxCollider2D>(Vec2(10, 1));
    root.AddChild("Zone", {0, 3, 0}).Add<BoxCollider2D>().isTrigger = true;
    SceneObject& disc = Disc({0, 6, 2});
    auto& witness = disc.Add<Witness<Collider2D>>();
    app.Wait(3);
    EXPECT_THAT(witness.seen, ElementsAre("enter Zone", "exit Zone", "touch Floor"));
    EXPECT_LT(glm::distance(disc.Position(), Vec3(0, 0.5f, 2)), 0.02f);

    std::array<Collider2D*, 4> found{};
    ASSERT_EQ(disc.Get<Collider2D>()->Contacts(found), 1);
    EXPECT_EQ(found[0], &floorCollider);
    const auto hits = Physics2D::RaycastAll({0, 10}, {0, -1});
    ASSERT_EQ(hits.size(), 3u);
    // Hits come nearest first: the zone, the top of the disc at 0.5 + 0.5 = 1, then the floor.
    EXPECT_NEAR(hits[1].point.y, 1, 0.02f);

    // The floor's top is now at -3, so the disc should settle at -2.5. A resting body has to
    // notice that its support is gone.
    floor.SetPosition({0, -3.5f, 0});
    app.Wait(2);
    EXPECT_NEAR(disc.Position().y, -2.5f, 0.02f);
}

TEST_F(PhysicsTest, FallingLooksEvenAlthoughStepsAndFramesDiffer) {
    SceneObject& disc = Disc(Vec3(0));
    disc.Get<Body2D>()->gravityScale = 0;
    disc.Get<Body2D>()->AddImpulse({0, -6});
    app.Frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = disc.Position().y;
        app.Frames();
        // A speed of 6 units a second is 0.1 in a sixtieth of a second. Showing the raw physics
        // steps would give uneven moves, because they do not line up with the frames.
        EXPECT_NEAR(disc.Position().y - before, -0.1f, 1e-3f);
    }
}

TEST_F(PhysicsTest, AnUnsimulatedDiscCanAskButIsNotFound) {
    auto& waiting = *Disc(Vec3(0)).Get<Collider2D>();
    waiting.Object().Get<Body2D>()->SetSimulated(false);
    // The centres are 0.8 apart and the radii add up to 1, so the discs overlap.
    auto& other = *Disc({0.8f, 0, 0}).Get<Collider2D>();
    std::array<Collider2D*, 4> found{};
    EXPECT_EQ(waiting.Overlap({}, found), 1);
    EXPECT_EQ(other.Overlap({}, found), 0);
    app.Wait(0.5f);
    EXPECT_EQ(waiting.Object().Position(), Vec3(0));
}

TEST_F(PhysicsTest, BodiesMayBeDestroyedByTheirOwnContact) {
    root.AddChild("Floor").Add<BoxCollider2D>();
    root.AddChild("Floor").Add<BoxCollider3D>();
    // References that can be tested are needed here, because plain ones would dangle once the
    // contact has destroyed the objects.
    const Ref<SceneObject> disc = Disc({0, 2, 0});
    const Ref<SceneObject> sphere = Sphere({0, 2, 0});
    disc->Add<Witness<Collider2D>>().destroysOnTouch = true;
    sphere->Add<Witness<Collider3D>>().destroysOnTouch = true;
    app.Wait(1);
    EXPECT_FALSE(disc || sphere);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(PhysicsTest, AFastSphereReboundsFromAThinWall) {
    root.AddChild("Wall", {5, 0, 0}).Add<BoxCollider3D>(Vec3(0.2f, 10, 10)).bounciness = 0.9f;
    SceneObject& sphere = Sphere(Vec3(0));
    sphere.Get<Collider3D>()->bounciness = 0.95f;
    auto& witness = sphere.Add<Witness<Collider3D>>();
    Body3D& body = *sphere.Get<Body3D>();
    // Without this, gravity would pull the sphere down during its flight and its height would not
    // stay exactly 0.
    body.frozen = Freeze::PositionY;
    body.AddImpulse({60, 0, 0});
    app.Wait(0.5f);
    // The two bounce values are multiplied, 0.9 * 0.95 = 0.855, so the sphere returns at about 51
    // units a second. On its way it covers 1 unit in a sixtieth of a second, five times the wall's
    // thickness.
    EXPECT_NEAR(body.Velocity().x, -60 * 0.855f, 1);
    EXPECT_EQ(sphere.Position().y, 0);
    EXPECT_THAT(witness.seen, ElementsAre("touch Wall"));
}

TEST_F(PhysicsTest, ASharedPhysicMaterialGivesItsBounceToEveryColliderThatTakesIt) {
    Resources::Register<PhysicMaterial>("Surfaces/Rubber", [] { return std::make_shared<PhysicMaterial>(0, 0.9f); });
    // Another spelling of upper and lower case must lead to the same shared object, as the
    // comparison below confirms.
    const auto rubber = Resources::Load<PhysicMaterial>("surfaces/rubber");
    ASSERT_NE(rubber, nullptr);
    EXPECT_EQ(Resources::Load<PhysicMaterial>("Surfaces/Rubber"), rubber);
    root.AddChild("Wall", {5, 0, 0}).Add<BoxCollider3D>(Vec3(0.2f, 10, 10)).SetMaterial(*rubber);
    SceneObject& bouncy = Sphere(Vec3(0));
    bouncy.Get<Collider3D>()->SetMaterial(*rubber);
    SceneObject& dull = Sphere({0, 0, 3});
    for (SceneObject* sphere : {&bouncy, &dull}) {
        Body3D& body = *sphere->Get<Body3D>();
        body.frozen = Freeze::PositionY;
        body.AddImpulse({60, 0, 0});
    }
    app.Wait(0.5f);
    // Rubber on rubber keeps 0.9 * 0.9 = 0.81 of the speed. The dull sphere meets the same wall
    // with its default bounce, and the product leaves it nearly at rest.
    EXPECT_NEAR(bouncy.Get<Body3D>()->Velocity().x, -60 * 0.81f, 1);
    EXPECT_NEAR(dull.Get<Body3D>()->Velocity().x, 0, 1);
    EXPECT_EQ(bouncy.Get<Collider3D>()->friction, 0);
}

TEST_F(PhysicsTest, AKinematicBodyTripsTriggersThenFallsWhenReleased) {
    root.AddChild("A", {0, 3, 0}).Add<SphereCollider3D>().isTrigger = true;
    root.AddChild("B", {3, 3, 0}).Add<SphereCollider3D>().isTrigger = true;
    root.AddChild("Floor", {0, -0.5f, 0}).Add<BoxCollider3D>(Vec3(20, 1, 20));
    SceneObject& sphere = Sphere({0, 3, 0});
    auto& witness = sphere.Add<Witness<Collider3D>>();
    sphere.Get<Body3D>()->isKinematic = true;
    app.Wait(0.1f);
    // The body is placed, not pushed, so the change of triggers has to be found from its new
    // position alone.
    sphere.SetPosition({3, 3, 0});
    app.Wait(0.1f);
    EXPECT_THAT(witness.seen, ElementsAre("enter A", "exit A", "enter B"));

    sphere.Get<Body3D>()->isKinematic = false;
    app.Wait(4);
    EXPECT_LT(glm::distance(sphere.Position(), Vec3(3, 0.5f, 0)), 0.02f);
    // The sphere has been lying still, so the force must also wake it.
    sphere.Get<Body3D>()->AddForce({0, 250, 0});
    app.Wait(0.5f);
    EXPECT_GT(sphere.Position().y, 1.5f);
}

TEST_F(PhysicsTest, QueriesSeeMovesAtOnceAndRespectLayers) {
    SceneObject& near = Sphere(Vec3(0));
    SceneObject& far = Sphere({0, 0, 9});
    far.SetLayer(Layer::Named("Far"));
    // No frame runs between this move and the queries, so they must bring the physics world up to
    // date themselves: 4 - 0.5 = 3.5.
    near.SetPosition({0, 0, 4});
    EXPECT_NEAR(Physics3D::Raycast({})->distance, 3.5f, 0.02f);
    EXPECT_NEAR(Physics3D::Raycast({}, 100, Layer::Mask("Far"))->distance, 8.5f, 0.02f);
    // The ray starts inside the near sphere, which it ignores; the far one's surface is at 9 - 0.5
    // = 8.5, that is 4.5 further on.
    EXPECT_NEAR(Physics3D::Raycast({{0, 0, 4}})->distance, 4.5f, 0.02f);
    EXPECT_FALSE(Physics3D::Raycast({{0.55f, 0, 0}}));
    // The search reaches from depth 4 to 8, which touches the near sphere but ends short of 8.5.
    EXPECT_THAT(Physics3D::OverlapSphere({0, 0, 6}, 2), ElementsAre(near.Get<Collider3D>()));
}

}  // namespace
}  // namespace yard
