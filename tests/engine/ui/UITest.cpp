/*
 * Plays an interface by feeding pointer, key and wheel input and stepping frames, then checks
 * layout, hit testing and controls. The fixture supplies an application, a root canvas and helpers
 * that build widgets and perform taps and drags. Widgets sit at the middle of their parent unless
 * moved, and a later sibling covers an earlier one, so the order of creation decides what a tap
 * meets. Input takes effect when a frame runs, while rects follow a change to their parent without
 * one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/system/Error.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIQuery.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"
#include "support/TestApp.h"

namespace yard {
namespace {

// Center of the 720 by 1280 screen that the tests start with. The y axis points up.
constexpr Vec2 kMiddle{360, 640};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    // Takes just x and y of the argument, so both two- and three-dimensional positions can be
    // matched.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

class UITest : public testing::Test {
protected:
    UITest() { root.Add<Canvas>(); }

    template <class T = Image>
    T& Make(SceneObject& parent, Vec2 size = Vec2(100), Vec2 position = Vec2(0)) {
        T& widget = parent.AddChild("Widget").Add<T>();
        widget.GetRect().SetSize(size).SetAnchoredPosition(position);
        return widget;
    }

    Button& MakeButton(SceneObject& parent, int& clicks) {
        Button& button = Make(parent).Object().Add<Button>();
        // The handler keeps a reference to the caller's counter, which has to outlive the clicks.
        button.onClick.Connect(root, [&clicks] { ++clicks; });
        return button;
    }

    void Drag(Vec2 from, Vec2 to, int frames) {
        Input::FeedButton(from, true);
        for (int i = 1; i <= frames; ++i) {
            // The frame comes before the move, so the press is seen at its own place first. With
            // zero frames the loop is skipped, which leaves a press and a release on the same
            // spot: a tap.
            app.Frames();
            Input::FeedMove(Lerp(from, to, float(i) / frames));
        }
        // Lets the last move take effect before the button is released.
        app.Frames();
        Input::FeedButton(to, false);
        app.Frames();
    }

    void Tap(Vec2 point = kMiddle) { Drag(point, point, 0); }

    // Has to stay before root: members are initialized in this order, and the root object needs a
    // running application.
    TestApp app;
    SceneObject& root = SceneObject::Create("Canvas");
};

TEST_F(UITest, RectsFollowTheirParentAtOnceAndTheCanvasFollowsTheScreen) {
    UIRect& panel = Make(root).GetRect().Stretch({10, 20, 30, 40});
    UIRect& corner = Make(panel.Object()).GetRect().SetAnchor(Anchor::kTopRight).SetAnchoredPosition({-50, -60});
    // The insets leave 720 - 10 - 30 = 680 by 1280 - 20 - 40 = 1220. The panel's top right corner
    // is at (690, 1240), which puts the anchored child at (640, 1180).
    EXPECT_THAT(panel.Size(), IsAt(680, 1220));
    EXPECT_THAT(corner.ScreenCenter(), IsAt(640, 1180));

    // Moving the object directly also moves its anchored position, from -50 to -55, and the later
    // resize of the panel keeps that.
    corner.Object().SetLocalPosition(corner.Object().LocalPosition() + Vec3(-5, 0, 0));
    panel.SetOffsets({0, 0}, {0, 0});
    EXPECT_THAT(corner.AnchoredPosition(), IsAt(-55, -60));

    Screen::SetResolution({1080, 2340});
    app.Frames();
    EXPECT_THAT(panel.Size(), IsAt(720, 1560));
    // The canvas is now scaled by 1.5, so the center is at ((720 - 55) * 1.5, (1560 - 60) * 1.5).
    // The 15 pixels to its right are 10 units.
    EXPECT_THAT(corner.ScreenCenter(), IsAt(997.5f, 2250));
    EXPECT_THAT(corner.ScreenToLocal({1012.5f, 2250}), IsAt(10, 0));
}

TEST_F(UITest, ANewParentKeepsEitherTheAnchoredOrTheWorldPosition) {
    SceneObject& small = Make(root).Object();
    UIRect& rect = Make(root).GetRect().SetAnchor(Anchor::kTop).SetAnchoredPosition({0, -10});
    rect.Object().SetParent(&small, Keep::Local);
    // The new parent's top edge is at 640 + 50 = 690, and the kept offset of -10 gives 680.
    EXPECT_THAT(rect.ScreenCenter(), IsAt(360, 680));
    rect.Object().SetParent(&root, Keep::World);
    EXPECT_THAT(rect.ScreenCenter(), IsAt(360, 680));
}

TEST_F(UITest, NestedLayoutsSettleInOneFrameAndSkipInactiveChildren) {
    auto& column = root.AddChild("Column").Add<LineLayout>(Axis::Vertical, 10);
    column.fitsHeight = true;
    column.padding = 5;
    Image& head = Make(column.Object(), {100, 40});
    auto& grid = column.Object().AddChild("Grid").Add<GridLayout>(Vec2(40), Vec2(20));
    grid.fitsHeight = true;
    for (int i = 0; i < 3; ++i) Make(grid.Object());
    app.Frames();
    // Two cells of 40 with a gap of 20 fill the width of 100, so three children need two rows, 100
    // high. The column adds up to 5 + 40 + 10 + 100 + 5 = 160.
    EXPECT_THAT(column.GetRect().Size(), IsAt(100, 160));
    EXPECT_THAT(head.Object().LocalPosition(), IsAt(0, 55));
    EXPECT_THAT(grid.Object().Child(2).LocalPosition(), IsAt(-30, -30));

    grid.Object().Child(0).SetActive(false);
    app.Frames();
    // Two active children fit in one row of 40, which makes the column 60 lower.
    EXPECT_THAT(column.GetRect().Size(), IsAt(100, 100));
}

TEST_F(UITest, ClicksBubbleFromTheTopmostGraphicThatTakesHits) {
    Time::SetScale(0);
    int clicks = 0;
    Button& button = MakeButton(root, clicks);
    Make<HitArea>(button.Object(), Vec2(200));
    Image& cover = Make(root);
    // Outside the button's own 100 units but inside the hit area of 200, whose click passes up to
    // the button as its parent. The cover lies on top but takes no hits yet.
    Tap(kMiddle + 90.0f);
    Tap();
    EXPECT_EQ(clicks, 2);

    // Released far outside the button, so it does not count as a click.
    Drag(kMiddle, kMiddle + 300.0f, 3);
    button.SetInteractable(false);
    Tap();
    button.SetInteractable(true);
    cover.SetTakesHits(true);
    Tap();
    EXPECT_EQ(clicks, 2);
    // The cover now takes the hit, and no object from there upwards handles clicks, so the button
    // beneath gets nothing.
    EXPECT_EQ(ClickTargetAt(kMiddle), nullptr);

    auto& group = cover.Object().Add<CanvasGroup>();
    group.takesHits = false;
    EXPECT_EQ(ClickTargetAt(kMiddle), &button.Object());
    group.takesHits = true;
    // A canvas of its own with a higher order lifts the button above the cover, although the cover
    // takes hits again.
    button.Object().Add<Canvas>(CanvasSpace::Screen, 1);
    EXPECT_EQ(ClickTargetAt(kMiddle), &button.Object());
}

TEST_F(UITest, AClickThatDestroysItsButtonAndThrowsStillCountsAsOverTheInterface) {
    int clicks = 0;
    Button& button = MakeButton(root, clicks);
    button.onClick.Connect(root, [&] {
        // Runs after the counting handler, in the middle of the click's delivery. The frame must
        // survive both the missing button and the exception, and still report the pointer as over
        // the interface.
        button.Object().DestroyNow();
        throw Error("boom");
    });
    Tap();
    EXPECT_TRUE(IsPointerOverUI());
    EXPECT_EQ(app.Logged(LogLevel::Exception, "boom"), 1);
    app.Frames();
    EXPECT_FALSE(IsPointerOverUI());
}

TEST_F(UITest, AnOverlayTakesClicksWhileTheApplicationIsPaused) {
    int clicks = 0;
    SceneObject& overlay = SceneObject::Create("Overlay");
    overlay.Add<Canvas>(CanvasSpace::Screen, 10);
    MakeButton(overlay, clicks);
    Make<HitArea>(root);
    app.App().PauseBeneath(overlay);
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, AlphaHitTestLetsClearPixelsThrough) {
    auto texture = std::make_shared<Texture>(IVec2(2, 1));
    // The left pixel stays clear and the right one is white. Across 100 units each covers half, so
    // +40 meets white and -40 meets nothing.
    texture->SetPixel({1, 0}, kWhite);
    Image& image = Make(root).SetTexture(texture).SetAlphaHitThreshold(0.5f);
    image.SetTakesHits(true);
    EXPECT_EQ(GraphicAt(kMiddle + 40.0f), &image);
    EXPECT_EQ(GraphicAt(kMiddle - 40.0f), nullptr);
}

TEST_F(UITest, AScrollViewTakesDragsFromItsButtonsCoastsAndSpringsBack) {
    SceneObject& view = Make<HitArea>(root, {200, 400}).Object();
    view.Add<ClipRect>();
    auto& scroll = view.Add<ScrollView>();
    UIRect& content = Make(view, {200, 2000}).GetRect();
    scroll.SetContent(content);
    int clicks = 0;
    UIRect& button = MakeButton(content.Object(), clicks).GetRect().SetAnchoredPosition({0, 800});
    // The button lies 800 above the middle, outside the 400 units of the view, and what is clipped
    // away cannot be clicked.
    EXPECT_EQ(ClickTargetAt(button.ScreenCenter()), nullptr);
    // Aligning the tops moves the content down by 1000 - 200 = 800, which brings the button to the
    // middle for the tap.
    scroll.SetNormalizedPosition(1);
    Tap();
    Drag(kMiddle, kMiddle + Vec2(0, 100), 10);
    EXPECT_EQ(clicks, 1);
    // The drag carried the button from 640 to 740, and the first bit of coasting comes on top. The
    // count stays at 1, because the view took over the drag that began on the button.
    EXPECT_NEAR(button.ScreenCenter().y, 745, 6);
    app.Wait(3);
    EXPECT_GT(button.ScreenCenter().y, 840);

    Input::FeedWheel(50);
    app.Frames();
    EXPECT_NEAR(scroll.NormalizedPosition(), 1, 1e-5f);
    Drag(kMiddle, kMiddle - Vec2(0, 150), 10);
    // A drag can pull the content past its end, unlike the wheel above, which stops there. The
    // wait then lets it spring back.
    EXPECT_GT(scroll.NormalizedPosition(), 1.01f);
    app.Wait(2);
    EXPECT_NEAR(scroll.NormalizedPosition(), 1, 1e-5f);
}

TEST_F(UITest, TogglesAndSlidersFollowThePointer) {
    auto& toggle = Make(root).Object().Add<Toggle>();
    Tap();
    EXPECT_TRUE(toggle.IsOn());

    auto& slider = Make(root, {200, 40}).Object().Add<Slider>();
    UIRect& fill = Make(slider.Object()).GetRect().Stretch();
    slider.SetParts(fill);
    slider.SetRange(10, 20);
    Drag(kMiddle, kMiddle + 50.0f, 2);
    // The pointer ends 150 of 200 units along the slider: 10 + 0.75 * 10 = 17.5. It also leaves
    // the slider upwards, which does not end the drag.
    EXPECT_NEAR(slider.Value(), 17.5f, 0.01f);
    EXPECT_THAT(fill.Size(), IsAt(150, 40));
}

TEST_F(UITest, AnInputFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    auto& field = Make(root, {400, 60}).Object().Add<InputField>();
    Text& label = Make<Text>(field.Object(), {400, 60});
    field.SetParts(label);
    std::string submitted;
    field.onSubmit.Connect(root, [&](const std::string& text) { submitted = text; });
    // Fed before the field has the keyboard, so it is lost and does not turn up later.
    Input::FeedText("unheard");
    app.Frames();
    Tap();
    Input::FeedText("a金币b");
    // Left puts the caret before the b, and Backspace then removes a whole character of several
    // bytes. Enter submits and gives up the keyboard, so the last Backspace changes nothing.
    for (const Key key : {Key::Left, Key::Backspace, Key::Enter, Key::Backspace}) {
        Input::FeedKey(key);
        app.Frames();
    }
    EXPECT_EQ(submitted, "a金b");
    EXPECT_EQ(label.GetText(), "a金b");
    EXPECT_FALSE(field.HasFocus());
}

TEST_F(UITest, OnlyTextsThatThePlayerCanSeeAreListed) {
    Make<Text>(root).SetText("covered");
    // An opaque image over the first text. It has to be made before the next text, or it would
    // hide that one as well.
    Make(root);
    Text& dimmed = Make<Text>(root).SetText("dimmed");
    Make(root).SetAlpha(0.6f);
    Make<Text>(root, Vec2(100), {900, 0}).SetText("off the screen");
    Make<Text>(root).SetText("faded").Object().Add<CanvasGroup>().alpha = 0;
    // The clip area is 100 units high around the middle, and the text sits 200 above it, wholly
    // outside.
    Make<Text>(Make<ClipRect>(root).Object(), Vec2(100), {0, 200}).SetText("clipped");
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre(&dimmed));
}

}  // namespace
}  // namespace yard
