/*
 * Drives scene objects through whole frames and checks what their components were told, and in
 * which order. Small probe components write each callback into a list of words or count how often
 * a routine went on, and the tests compare these records after stepping the application by frames
 * or seconds. Objects are made through static calls that work on the running application, so the
 * fixture's app has to exist first. Creation, destruction and scene changes are checked on both
 * sides of a frame, since much of their effect comes only at its end.
 */
#include <gmock/gmock.h>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Time.h"
#include "support/TestApp.h"

namespace yard {
namespace {

using Story = std::vector<std::string>;
using testing::ElementsAre;

// Keeps a reference to a list it does not own, so the list must outlive the component.
struct Teller : Component {
    explicit Teller(Story& story) : m_story(story) {}
    void OnWake() override { m_story.push_back("wake"); }
    void OnEnable() override { m_story.push_back("enable"); }
    void OnFirstFrame() override { m_story.push_back("first"); }
    void OnPhysicsStep() override { m_story.push_back("step"); }
    void OnFrame() override { m_story.push_back("frame"); }
    void OnLateFrame() override { m_story.push_back("late"); }
    void OnDisable() override { m_story.push_back("disable"); }
    void OnDestroy() override { m_story.push_back("destroy"); }
    void OnAppPause(bool isPaused) override { m_story.push_back(isPaused ? "pause" : "resume"); }

    Story& m_story;
};

struct Counter : Component {
    // The count rises after a wait has ended, so it equals the number of completed waits. The wait
    // is taken by value, since the routine runs on long after the caller's argument is gone.
    Routine Count(Wait wait) {
        while (true) {
            co_yield wait;
            ++m_count;
        }
    }

    int m_count = 0;
};

struct Holder : Component {
    // Notes the state during the wake call itself. A check made after creation could not tell
    // whether the field was set in time.
    void OnWake() override { m_wasWiredAtWake = static_cast<bool>(m_part); }

    Wired<SceneObject> m_part;
    bool m_wasWiredAtWake = false;
};

struct SceneTest : testing::Test {
    // Declared before app and so destroyed after it: a callback that the teardown of app still
    // triggers finds a live list.
    Story story;
    TestApp app;
};

TEST_F(SceneTest, CallbacksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    SceneObject& object = SceneObject::Create("Object");
    // Made inactive first, so that adding the component tells it nothing yet.
    object.SetActive(false);
    const Ref<Teller> teller = object.Add<Teller>(story);
    EXPECT_TRUE(story.empty());

    object.SetActive(true);
    object.Destroy();
    EXPECT_TRUE(teller);
    // Physics steps come 50 times a second, so 0.021 s holds exactly one step of 0.02 s and "step"
    // appears once.
    app.App().Frame(0.021f);

    EXPECT_THAT(story, ElementsAre("wake", "enable", "first", "step", "frame", "late", "disable", "destroy"));
    EXPECT_FALSE(teller);
    // A reference to a destroyed component throws on use instead of reaching into dead memory.
    EXPECT_ANY_THROW(teller->SetEnabled(true));
}

TEST_F(SceneTest, TemplatesWakeCompleteAndReportUnwiredFields) {
    RegisterTemplate("Toys/Whole", [](SceneObject& root) {
        auto& holder = root.Add<Holder>();
        // The part is wired after Add has returned, so waking has to wait until the whole builder
        // has run.
        holder.m_part = root.AddChild("Part");
    });
    RegisterTemplate("Toys/Broken", [](SceneObject& root) { root.Add<Holder>(); });

    // The path differs in case from the registered one and still finds it. Paths gives back the
    // registered spelling, sorted: Broken comes first though it was registered second.
    EXPECT_TRUE(Instantiate("toys/WHOLE").Get<Holder>()->m_wasWiredAtWake);
    EXPECT_EQ(app.Errors(), "");
    Instantiate("Toys/Broken");
    EXPECT_EQ(app.Logged(LogLevel::Error, "unwired"), 1);
    EXPECT_THAT(Resources::Paths("toys", typeid(Template)), ElementsAre("Toys/Broken", "Toys/Whole"));
}

TEST_F(SceneTest, TimeScaleZeroStopsOnlyScaledWaits) {
    SceneObject& object = SceneObject::Create("Object");
    std::vector<Counter*> counters;
    for (const Wait wait : {Seconds(0.5f), NextPhysicsStep(), RealSeconds(0.5f), NextFrame(), EndOfFrame()}) {
        counters.push_back(&object.Add<Counter>());
        counters.back()->StartRoutine(counters.back()->Count(wait));
    }
    const auto counts = [&] {
        std::vector<int> all;
        // Reading a counter also sets it to zero, so each expectation covers just the second since
        // the last one.
        for (Counter* counter : counters) all.push_back(std::exchange(counter->m_count, 0));
        return all;
    };
    app.Wait(1);
    EXPECT_THAT(counts(), ElementsAre(2, 50, 2, 60, 60));
    Time::SetScale(0);
    app.Wait(1);
    EXPECT_THAT(counts(), ElementsAre(0, 0, 2, 60, 60));
    // Switching the object off ends its routines for good. Switching it on again does not restart
    // them, hence all zeros.
    object.SetActive(false);
    object.SetActive(true);
    app.Wait(1);
    EXPECT_THAT(counts(), testing::Each(0));
}

TEST_F(SceneTest, DelayedCallsEndWithTheirOwnerAndSurviveAnException) {
    auto& staying = SceneObject::Create("Staying").Add<Counter>();
    auto& leaving = SceneObject::Create("Leaving").Add<Counter>();
    staying.Delay(0.1f, [] { *Ref<SceneObject>(); });
    // Due at 0.1 s and 0.3 s; the next would come at 0.5 s, after the 0.4 s waited here.
    staying.Repeat(0.1f, 0.2f, [&] { story.push_back("repeat"); });
    staying.Delay(0.1f, [&] { story.push_back("cancelled"); }).Cancel();
    leaving.Delay(0.1f, [&] { story.push_back("orphan"); });
    leaving.Object().Destroy();
    app.Wait(0.4f);

    EXPECT_THAT(story, ElementsAre("repeat", "repeat"));
    ASSERT_EQ(app.Logged(LogLevel::Exception, "empty SceneObject"), 1);
    EXPECT_THAT(app.Entries().back().trace, testing::HasSubstr("SceneTest.cpp"));
}

TEST_F(SceneTest, AHeldBackLoadKeepsTheOldSceneAndKeptObjectsOutliveIt) {
    Scenes::Register("Next", [](SceneObject& root) { root.AddChild("Newcomer"); });
    const Ref<SceneObject> old = SceneObject::Create("Old");
    // Starts as a child of Old, so the last check also shows that it does not go down with its
    // former parent.
    const Ref<SceneObject> kept = old->AddChild("Kept");
    kept->KeepAcrossScenes();

    const auto load = Scenes::LoadAsync("Next");
    load->allowActivation = false;
    app.Frames(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    app.Frames();
    EXPECT_TRUE(load->isDone && kept && !old && FindObject("Newcomer"));
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(SceneTest, OnlyTheOverlayRunsWhileTheApplicationIsPausedBeneathIt) {
    Story overlayStory;
    SceneObject::Create("Game").Add<Teller>(story);
    SceneObject& overlay = SceneObject::Create("Overlay");
    overlay.Add<Teller>(overlayStory);
    app.App().PauseBeneath(overlay);
    app.Frames(2);
    overlay.Destroy();
    app.Frames(2);

    // The game gets one frame, not two: the overlay is destroyed at the end of the third frame,
    // which it still plays itself, and the game resumes for the fourth.
    EXPECT_THAT(story, ElementsAre("wake", "enable", "pause", "resume", "first", "frame", "late"));
    EXPECT_EQ(std::ranges::count(overlayStory, "frame"), 3);
}

TEST_F(SceneTest, PlacementIsLeftHandedAndSurvivesAChangeOfParent) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(2);
    SceneObject& child = parent.AddChild("Child", {0, 0, 1});
    // The offset (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about the vertical axis
    // to (2, 0, 0), and added to (1, 2, 3).
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 2, 3)), 1e-5f);

    child.SetEuler({20, 200, 310});
    // Leaving the parent keeps the placement in the world, so the parent's scale of 2 passes into
    // the child's own.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 2, 3)), 1e-5f);
    EXPECT_LT(glm::distance(child.LocalEuler(), Vec3(20, 200, 310)), 1e-2f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));

    // Straight down is parallel to the up axis, where a sideways direction cannot be derived from
    // the two.
    child.LookAt(child.Position() + Vec3(0, -4, 0));
    EXPECT_LT(glm::distance(child.Forward(), -kUp), 1e-5f);
}

}  // namespace
}  // namespace yard
