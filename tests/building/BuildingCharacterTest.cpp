/*
 * Tests how characters move, animate and work, from single parts up to a running building scene.
 * The first tests drive the footprint, a route and the rotater directly; WorkerClips feeds an
 * AnimationPlayer with made-up clips and steps it frame by frame. Crew starts a whole game, waits
 * for workers and then follows the newest one through buffs, flight and celebration. The waits
 * there are limited, so a state that is not reached fails a test instead of hanging it.
 */
#include "building/data/BuildingDB.h"
#include "building/entity/TestCharacter.h"
#include "building/entity/animation/AnimationPlayer.h"
#include "core/helpers/Util.h"
#include "engine/system/Time.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "support/BuildingGame.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using enum NPCAttr;

// Only x and z count: the first segment starts at height 5, yet its hits lie at 0. From the centre
// to (4, 0, 2) the border at x = 1 is reached after a quarter of the way, so z is 0.5. Segments
// that stay inside, pass beside or have no length give no hit, even on the border itself.
TEST(Footprint, ASegmentCrossesTheBorderNearestFirst) {
    AABB2D footprint;
    footprint.SetBounds({-1, 1, 1, -1});
    const std::tuple<Vec3, Vec3, std::vector<Vec3>> cases[] = {
        {{3, 5, 0}, {-3, 0, 0}, {{1, 0, 0}, {-1, 0, 0}}},
        {{0, 0, -3}, {0, 0, 0}, {{0, 0, -1}}},
        {{-2, 0, -2}, {2, 0, 2}, {{-1, 0, -1}, {1, 0, 1}}},
        {{0, 0, 0}, {4, 0, 2}, {{1, 0, 0.5f}}},
        {{0, 0, 0}, {0.5f, 0, 0.5f}, {}},
        {{2, 0, -3}, {2, 0, 3}, {}},
        {{1, 0, 0}, {1, 0, 0}, {}},
    };
    for (const auto& [src, dest, expected] : cases) {
        std::vector<Vec3> hits;
        EXPECT_EQ(footprint.Raycast(src, dest, hits), !expected.empty());
        EXPECT_EQ(hits, expected) << src.x << "," << src.z;
    }
}

TEST(Motion, ATestCharacterWalksItsRouteFacingEachLegAndThenGoes) {
    TestApp app;
    const Ref<SceneObject> walker = SceneObject::Create("Walker");
    walker->Add<TestCharacter>().AutoMove(Route{{0, 0, 5}, {-7, 0, 5}});
    app.Wait(2);
    EXPECT_EQ(walker->Position(), Vec3(-7, 0, 5));
    // The last leg runs from (0, 0, 5) to (-7, 0, 5), towards negative x, which is a heading of
    // 270 degrees.
    EXPECT_NEAR(walker->Euler().y, 270, 0.01f);
    app.Wait(5);
    // The Ref turns null with its object, so this shows that the walker has removed itself at the
    // end of its route.
    EXPECT_FALSE(walker);
}

// The heading stays 0 throughout, so a rotater that compared headings alone would take the turn as
// done at once. The first step closes half of the gap of 20 degrees, from 20 to 30; the later ones
// must bring it to an end.
TEST(Motion, ATurnThatOnlyTiltsIsSmoothToo) {
    SmoothRotater rotater;
    rotater.TurnTo(FromEuler({40, 0, 0}), 1);
    Quat rotation = rotater.OnUpdate(FromEuler({20, 0, 0}), 0.5f);
    EXPECT_NEAR(ToEuler(rotation).x, 30, 0.01f);
    for (int step = 0; step < 20; ++step) rotation = rotater.OnUpdate(rotation, 0.5f);
    EXPECT_FALSE(rotater.isRotating());
}

// Plays clips of known length on a bare model and notes the time of each dust effect the player
// asks for. A clip's name is the prefix given to Init, an underscore and the name of the
// animation.
class WorkerClips : public testing::Test {
protected:
    WorkerClips() {
        for (const char* name : {"worker_idle", "worker_walk", "worker_Takewalk"})
            clips.AddClip(name, std::make_shared<Clip>(1.0f, WrapMode::Loop));
        clips.AddClip("worker_idle2", std::make_shared<Clip>(2.0f));
        const auto noteDust = [this](std::string_view, std::string_view, const GfxOptions&) {
            dustTimes.push_back(Time::Now());
            return 1;
        };
        player.Init("worker", &clips, noteDust, true);
    }

    // The player is no component of the scene, so each frame's time has to be handed to it here.
    void Wait(float seconds) {
        for (int frame = 0; frame < seconds * TestApp::kFramesPerSecond; ++frame) {
            app.Frames();
            player.OnUpdate(Time::Delta());
        }
    }

    // Declared first, so that the app exists before the model is created and outlives the player.
    TestApp app;
    ClipPlayer& clips = SceneObject::Create("Model").Add<ClipPlayer>();
    AnimationPlayer player;
    std::vector<float> dustTimes;
};

// At speed 2 the one-second clip loops every 0.5 seconds, so the step at 0.13 comes again at 0.63,
// with the other foot at 0.4 between them. The 0.3 seconds after the change of group bring exactly
// one more.
TEST_F(WorkerClips, FootstepsFollowTheClipsSpeedThroughLoopsAndAChangeOfGroup) {
    player.ToState(AnimState::e_walk, 2);
    // Asking for the running state again does not change its speed: the carrying clip below still
    // plays at 2.
    player.ToState(AnimState::e_walk, 5);
    Wait(0.7f);
    EXPECT_THAT(dustTimes, ElementsAre(FloatNear(0.13f, 0.03f), FloatNear(0.4f, 0.03f), FloatNear(0.63f, 0.03f)));

    player.SetAnimGrp(AnimGroup::e_take);
    Wait(0.3f);
    EXPECT_EQ(clips.State("worker_Takewalk")->speed, 2);
    EXPECT_FALSE(clips.IsPlaying("worker_walk"));
    EXPECT_EQ(dustTimes.size(), 4u);
}

TEST_F(WorkerClips, AOneShotHandsBackToTheStateAndAPooledModelIsLeftStill) {
    player.ToState(AnimState::e_working, 1);
    // The result is the time until the state takes over again: 2 seconds of clip less the fade of
    // 0.1. Hence the idle clip is silent at 1.8 seconds and has its full weight at 2.3.
    EXPECT_FLOAT_EQ(player.PlayAnim("idle2", 0.1f, 1), 1.9f);
    EXPECT_EQ(player.PlayAnim("missing", 0.1f, 1), 0);
    Wait(1.8f);
    EXPECT_FALSE(clips.IsPlaying("worker_idle"));
    Wait(0.5f);
    EXPECT_EQ(clips.State("worker_idle")->weight, 1);
    EXPECT_FALSE(clips.IsPlaying("worker_idle2"));

    player.OnOwnerDestory();
    EXPECT_FALSE(clips.IsPlaying("worker_idle"));
}

/// A scene whose first workers have arrived.
class Crew : public testing::Test {
protected:
    Crew() {
        game.WaitUntilEntered();
        game.WaitUntil([this] { return game.World().GetWorkersCount() > 0; }, 30);
        game.Frames(3);
    }

    /// The newest one.
    static NPC& Worker() { return *BuildingGame::World().workerManager().Workers().back(); }

    // The speed without buffs: the worker's own row plus what the row of the level adds.
    static float RowSpeed(int level) {
        return Worker().config().speed + Worker_attrlvConfigManager::instance().Require(level).speed;
    }

    BuildingGame game{{.blockOf = 4000}};
};

// The test buff adds a quarter of the speed and a flat 1 per stack. Three are added but only two
// count, which gives 1.5 times the row's speed plus 2. The longest time given, 5 seconds, is kept
// although 2 came later.
TEST_F(Crew, BuffsStackToTheirLimitOnTopOfTheLevelAndLeaveNothingBehind) {
    NpcbuffConfigManager::instance().m_data[9] = {
        .id = 9, .max_stacks = 2, .duration = 1, .attr = {1001, 1001}, .addrModiType = {1, 2}, .attrParam = {0.25f, 1}};
    NPC& worker = Worker();
    for (const float seconds : {-1.0f, 5.0f, 2.0f}) EXPECT_TRUE(worker.BuffMgr().AddBuff(9, seconds));
    EXPECT_FALSE(worker.BuffMgr().AddBuff(99, -1));
    EXPECT_FLOAT_EQ(worker.GetAttrValue(attr_speed), RowSpeed(1) * 1.5f + 2);
    EXPECT_EQ(worker.BuffMgr().GetBuffDuration(9), 5);

    game.Raise(GlobalEvents::e_ClickBtnWorkerAttrLv, false);
    EXPECT_TRUE(game.World().HasWorkerBuff(BuildingDefine::workerSpeedShortBuffID));
    // Six seconds outlast both buffs, so only the gain from the new level may remain.
    game.Wait(6);
    EXPECT_FALSE(game.World().HasWorkerBuff(BuildingDefine::workerSpeedShortBuffID));
    EXPECT_FLOAT_EQ(worker.GetAttrValue(attr_speed), RowSpeed(2));
}

TEST_F(Crew, ALatecomerGetsWhatIsLeftOfARunningBuff) {
    constexpr int kBuff = BuildingDefine::workerSpeedBuffID;
    game.Raise(GlobalEvents::e_AddBuffToWorker, kBuff);
    NPC& early = Worker();
    // Worker() returns the newest one, so a changed address means that another has arrived.
    ASSERT_TRUE(game.WaitUntil([&] { return &Worker() != &early; }));
    EXPECT_NEAR(Worker().BuffMgr().GetBuffDuration(kBuff), early.BuffMgr().GetBuffDuration(kBuff), 0.05f);
    EXPECT_LT(Worker().BuffMgr().GetBuffDuration(kBuff), NpcbuffConfigManager::instance().Require(kBuff).duration);
}

TEST_F(Crew, AWorkerCarriesItsArmfulThroughTheAirAndComesDownEmpty) {
    NPC& worker = Worker();
    const auto& carried = worker.Entity().bindMgr().Binders();
    ASSERT_TRUE(game.WaitUntil([&] { return worker.Entity().isFlyingState(); }, 30));
    ASSERT_EQ(carried.size(), worker.GetAttrValue(attr_cubeCarry));
    EXPECT_EQ(carried[0].binder->GetGameObject()->Parent()->Name(), BuildingDefine::BRIKE_MOUNT);
    EXPECT_FALSE(worker.Entity().bindMgr().BindToMe("root", *carried[0].binder, {}, kNoRotation, 1));

    ASSERT_TRUE(game.WaitUntil([&] { return carried.empty(); }, 30));
    // The bricks are let go while the worker still hovers, FLY_HIGHER above the centre of a brick
    // on the ground; the descent comes after.
    EXPECT_NEAR(worker.position().y, BuildingGame::kBrickSize / 2 + GameValueGetter::FLY_HIGHER(), 0.001f);
    ASSERT_TRUE(game.WaitUntil([&] { return !worker.Entity().isFlyingState(); }, 30));
    EXPECT_NEAR(worker.position().y, 0, 0.1f);
}

TEST_F(Crew, ACelebratingWorkerLeavesTheBricksAloneAndStrollsFromTheAssemblyPoint) {
    NPC& worker = Worker();
    const auto& carried = worker.Entity().bindMgr().Binders();
    // Starts with empty hands on the ground, as a brick picked up before the celebration would
    // fail the checks below.
    ASSERT_TRUE(game.WaitUntil([&] { return carried.empty() && !worker.Entity().isFlyingState(); }, 30));
    worker.AIContral()->ToState("celebrating");
    ASSERT_TRUE(game.WaitUntil([&] { return !worker.isMoving(); }, 30));
    const Vec3 assembly = BuildingDB::instance()
                              .GetBuildingScriptData(BuildingConfigManager::instance().Require(1).building)
                              ->workerAssembly;
    EXPECT_TRUE(Util::NearXZ(worker.position(), assembly, GameValueGetter::MOVE_STOP_DISTANCE()));

    EXPECT_TRUE(game.WaitUntil([&] { return worker.isMoving(); }, 6));
    for (int second = 0; second < 30; ++second) {
        game.Wait(1);
        ASSERT_TRUE(carried.empty()) << second;
    }
    // Bricks are still waiting, so the empty hands do not come from a lack of work.
    EXPECT_GT(game.World().BrikesLeft(), 0);
}

}  // namespace
}  // namespace yard
