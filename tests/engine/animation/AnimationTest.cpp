/*
 * Plays tweens, sequences, component tweens, animator states and blended clips on one scene object
 * and compares its position, rotation or scale at chosen moments. The app's clock is advanced by
 * fixed waits, so the expected values follow from the durations and easings. A counter tells how
 * often callbacks ran.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ComponentTween.h"
#include "engine/animation/Tween.h"
#include "engine/system/Time.h"
#include "support/TestApp.h"

namespace yard {
namespace {

struct AnimationTest : testing::Test {
    static std::shared_ptr<Clip> Slide(float toX, float seconds) {
        auto clip = std::make_shared<Clip>(seconds);
        clip->Position("", {{0, Vec3(0)}, {seconds, {toX, 0, 0}, Ease::Linear}});
        return clip;
    }

    float X() const { return object.LocalPosition().x; }

    TestApp app;
    SceneObject& object = SceneObject::Create("Object");
    int calls = 0;
};

TEST_F(AnimationTest, CurvesFollowTheirTangents) {
    // The last two numbers of a key are its incoming and outgoing slopes. Arriving at 1 with slope
    // -2 forces the curve above 1 first: at 0.805 the cubic gives 0.031 + 0.901 + 0.253, about
    // 1.184.
    const Curve overshoot({{0, 0, 1, 1}, {1, 1, -2, 0}});
    EXPECT_NEAR(overshoot.Evaluate(0.805f), 1.184f, 1e-3f);
    EXPECT_EQ(overshoot.Evaluate(7), 1);
    EXPECT_NEAR(Curve(Ease::OutBack).Evaluate(0.61f), Eased(Ease::OutBack, 0.61f), 1e-3f);
}

TEST_F(AnimationTest, SequencePartsStartFromWhereTheLastOneEnded) {
    Tweens::Sequence(object)
        .Append(Tweens::LocalMove(object, {10, 0, 0}, 1))
        .AppendCallback([&] { ++calls; })
        .AppendInterval(0.5f)
        .Append(Tweens::LocalMove(object, {20, 0, 0}, 1).SetEase(Ease::Linear))
        .OnComplete([&] { calls += 10; });
    // The second move began at 1.5 s and is half done: from 10 towards 20 that is 15. Had it taken
    // its start when it was built, it would run from 0 and stand at 10.
    app.Wait(2);
    EXPECT_NEAR(X(), 15, 1e-3f);
    EXPECT_EQ(calls, 1);
    app.Wait(1);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(calls, 11);
}

TEST_F(AnimationTest, TweensEndWithTheirOwnerAndStopWithTimeUnlessReal) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    Tweens::Scale(doomed, Vec3(2), 0.2f).UseRealTime().OnComplete([&] { ++calls; });
    doomed.Destroy();
    Tweens::LocalMove(object, {1, 0, 0}, 0.2f);
    Tweens::Scale(object, Vec3(3), 0.2f).UseRealTime();
    Time::SetScale(0);
    app.Wait(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
}

TEST_F(AnimationTest, PathsEndOnTheirLastPointAndOverlappingShakesComeToRest) {
    Tweens::Path(object, {{1, 2, 0}, {4, 0, 1}}, 0.5f);
    Tweens::ShakeRotation(object, {.strength = 5});
    app.Wait(0.25f);
    EXPECT_GT(glm::distance(object.Forward(), kForward) + glm::distance(object.Up(), kUp), 1e-3f);
    // Starts while the object is still turned by the first shake. If it took that rotation as its
    // rest, the object would end askew.
    Tweens::ShakeRotation(object, {.strength = 5});
    app.Wait(1.1f);
    EXPECT_LT(glm::distance(object.Position(), Vec3(4, 0, 1)), 1e-4f);
    EXPECT_LT(glm::distance(object.Forward(), kForward), 1e-4f);
}

TEST_F(AnimationTest, ComponentTweenPlaysBothWaysAndSwitchesItselfOff) {
    auto& tween = PositionTween::BeginTowards<PositionTween>(object, 0.5f, {8, 0, 0});
    app.Wait(0.6f);
    EXPECT_EQ(X(), 8);
    EXPECT_FALSE(tween.IsEnabled());
    tween.PlayReverse();
    // Half of the 0.5 s back from 8 leaves 4, so playing in reverse also wakes the tween that had
    // switched itself off.
    app.Wait(0.25f);
    EXPECT_NEAR(X(), 4, 1e-3f);
}

TEST_F(AnimationTest, AnimatorRaisesEndEventsOnceAndMovesOnToTheNextState) {
    auto slide = Slide(6, 1);
    // The event sits on the clip's very last instant, where it could be missed or raised again as
    // the state changes.
    slide->At(1, [&](SceneObject&) { ++calls; });
    auto& animator = object.Add<Animator>().AddState("rest").AddState("slide", slide, "rest");
    animator.SetTrigger("slide");
    app.Wait(0.5f);
    EXPECT_NEAR(X(), 3, 1e-3f);
    animator.SetEnabled(false);
    app.Wait(1);
    EXPECT_NEAR(X(), 3, 1e-3f);
    animator.SetEnabled(true);
    app.Wait(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(animator.CurrentState(), "rest");
    EXPECT_EQ(X(), 0);
}

TEST_F(AnimationTest, AHigherClipLayerCoversTheLowerByItsWeight) {
    auto& player = object.Add<ClipPlayer>().AddClip("low", Slide(4, 0.1f)).AddClip("high", Slide(8, 0.1f));
    player.State("high")->layer = 2;
    player.Blend("low", 1, 0);
    player.Blend("high", 1, 1);
    // Both clips have reached their ends, 4 and 8. The upper layer's weight has grown for 0.25 s
    // of its 1 s, so the result is 4 + 0.25 * (8 - 4) = 5.
    app.Wait(0.25f);
    EXPECT_NEAR(X(), 5, 1e-3f);
    player.Blend("high", 0, 0.1f);
    app.Wait(0.2f);
    EXPECT_EQ(player.State("high")->weight, 0);
    EXPECT_NEAR(X(), 4, 1e-3f);
}

}  // namespace
}  // namespace yard
