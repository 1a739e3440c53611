// The press feedback of buttons, their idle animation and the pointer listener, pressed through the real input path.
#include <gmock/gmock.h>

#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "shell/widgets/ButtonBase.h"
#include "shell/widgets/ButtonStaticAnim.h"
#include "shell/widgets/TextNumberEffect.h"
#include "shell/widgets/UIButton.h"
#include "shell/widgets/UIEventListener.h"
#include "shell/windows/WindowMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

struct ButtonTest : testing::Test {
    ButtonTest() { game.WaitUntilLoaded(); }

    /// A touch area over the middle of the screen, above every window.
    static SceneObject& Pad() {
        SceneObject& pad = kit::Node(*WindowMgr::instance().m_topRoot, "Pad", {}, {200, 200});
        pad.Add<HitArea>();
        return pad;
    }

    static Vec2 Middle(const SceneObject& object) { return object.Get<UIRect>()->ScreenCenter(); }

    // Input is only fed here; the frame that follows is what lets the widgets see it.
    void Press(const SceneObject& object) {
        Input::FeedButton(Middle(object), true);
        game.Frames();
    }

    // Takes a point so that a press can also be let go away from the object it began on.
    void Release(Vec2 where) {
        Input::FeedButton(where, false);
        game.Frames();
    }

    void Release(const SceneObject& object) { Release(Middle(object)); }

    Game game;
};

TEST_F(ButtonTest, APressTooSoonAfterTheLastClicksWithoutFeedbackAndLeavingTheButtonUndoesThePress) {
    SceneObject& pad = Pad();
    auto& button = pad.Add<UIButton>();
    button.IsSoundOn = false;
    int clicks = 0;
    button.onClick.Connect(button, [&] { ++clicks; });
    // Gives the first press a clear distance in time from anything before it.
    game.Wait(1);

    Press(pad);
    game.Wait(0.3f);
    EXPECT_FLOAT_EQ(pad.LocalScale().x, 0.95f);
    Release(pad);
    game.Wait(0.3f);
    EXPECT_FLOAT_EQ(pad.LocalScale().x, 1);
    EXPECT_EQ(clicks, 1);

    // The second press comes about 0.1 s after the first, too soon for feedback: the button does
    // not count as down and the scale stays 1. Both presses still click, which takes the count
    // from 1 to 3.
    game.Wait(1);
    Press(pad);
    game.Wait(0.05f);
    Release(pad);
    game.Wait(0.05f);
    Press(pad);
    EXPECT_FALSE(button.IsDown());
    game.Wait(0.3f);
    EXPECT_FLOAT_EQ(pad.LocalScale().x, 1) << "the second press comes within the interval";
    Release(pad);
    EXPECT_EQ(clicks, 3);

    // Waits out the interval, so that this press does get feedback and there is something to undo.
    game.Wait(1);
    Press(pad);
    // The pad reaches 100 units from its centre, so 400 lies well outside. Leaving undoes the
    // scale while the pointer is still held, and the release out there is no click.
    Input::FeedMove(Middle(pad) + Vec2(0, 400));
    game.Wait(0.3f);
    EXPECT_FALSE(button.IsDown());
    EXPECT_FLOAT_EQ(pad.LocalScale().x, 1);
    Release(Middle(pad) + Vec2(0, 400));
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(ButtonTest, TheIdleAnimationRestsWhileHeldAndResumesOnlyWhenWanted) {
    SceneObject& pad = Pad();
    auto& animator = kit::Node(pad, "Content").Add<Animator>();
    animator.AddState("Idle").AddState("Static");
    ButtonBase::CreateButtonBase(pad, ButtonTweenType::Scale);
    auto& anim = pad.Add<ButtonStaticAnim>();
    anim.animStateName_idle = "Idle";
    anim.animStateName_static = "Static";
    // Playing means the animator is enabled in "Static"; resting means it is disabled in "Idle".
    const auto isPlaying = [&] { return animator.IsEnabled() && animator.CurrentState() == "Static"; };
    const auto isResting = [&] { return !animator.IsEnabled() && animator.CurrentState() == "Idle"; };
    game.Frames(2);
    EXPECT_TRUE(isPlaying());

    Press(pad);
    game.Wait(0.15f);
    EXPECT_TRUE(isResting());
    // The release asks for a resume that comes later. The press 0.1 s afterwards has to cancel it,
    // or the animation would start during the 0.3 s hold.
    Release(pad);
    game.Wait(0.1f);
    Press(pad);
    game.Wait(0.3f);
    EXPECT_TRUE(isResting()) << "the resume that the first release asked for was called off";
    Release(pad);
    // Still resting after 0.1 s but playing after 0.25 s, which brackets the delay of the resume.
    game.Wait(0.1f);
    EXPECT_TRUE(isResting());
    game.Wait(0.15f);
    EXPECT_TRUE(isPlaying());

    Press(pad);
    // Switched off while held: even half a second after the release, well beyond the delay,
    // nothing resumes. Switching it on again plays at once, without a frame.
    anim.SetEnable(false);
    game.Wait(0.15f);
    Release(pad);
    game.Wait(0.5f);
    EXPECT_TRUE(isResting());
    anim.SetEnable(true);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(ButtonTest, AHeldListenerHearsADragEveryFrameEvenWhenThePointerStandsStill) {
    SceneObject& pad = Pad();
    auto& listener = pad.Add<UIEventListener>();
    std::vector<std::string> heard;
    listener.m_onPointDown = [&](SceneObject&) { heard.emplace_back("down"); };
    listener.m_onPointUp = [&](SceneObject&) { heard.emplace_back("up"); };
    int drags = 0;
    listener.m_onPointDrag = [&](SceneObject&) { ++drags; };
    game.Frames();

    Press(pad);
    // Press() has turned one frame already, so these 29 make 30 drags although the pointer never
    // moved. The frame of the release and the five after it add none.
    game.Frames(29);
    Release(pad);
    game.Frames(5);
    EXPECT_EQ(drags, 30);
    EXPECT_THAT(heard, testing::ElementsAre("down", "up"));
}

TEST_F(ButtonTest, ARollingNumberCountsUpInItsFormatAndARestartBeginsAtTheNewStart) {
    auto& label = kit::Node(*WindowMgr::instance().m_topRoot, "Counter").Add<Text>("");
    auto& counter = label.Object().Add<TextNumberEffect>();
    int completions = 0;
    counter.onComplete.Connect(counter, [&] { ++completions; });
    counter.SetFormat("+{0}");
    // The start value shows at once, before any frame.
    counter.SetText(0, 30);
    EXPECT_EQ(label.PlainText(), "+0");
    game.Wait(0.3f);
    // Skips the plus sign. After 0.3 s a roll from 0 to 30 should be near 15, and after 0.7 s it
    // has ended.
    const int halfway = std::stoi(label.PlainText().substr(1));
    EXPECT_GT(halfway, 10);
    EXPECT_LT(halfway, 20);
    game.Wait(0.4f);
    EXPECT_EQ(label.PlainText(), "+30");
    EXPECT_EQ(completions, 1);

    counter.SetText(100, 200);
    game.Wait(0.2f);
    // Cuts off the roll to 200 after 0.2 s. That roll must not report completion, so the count
    // ends at 2 and not 3.
    counter.SetText(50, 60);
    EXPECT_EQ(label.PlainText(), "+50");
    game.Wait(0.7f);
    EXPECT_EQ(label.PlainText(), "+60") << "the format stays for later rolls";
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace yard
