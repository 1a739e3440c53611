/*
 * Builds small interfaces with the kit under a bare canvas and checks them by what a player would
 * meet: the object a click reaches, and the colour of single pixels. The fixture registers the
 * atlases and puts the canvas on the root before a test adds widgets to it. Frames have to pass
 * before results are read, because the pop animation and drawing happen in them.
 */
#include "content/kit/Kit.h"

#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/resources/Atlases.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "engine/ui/ClipRect.h"
#include "support/TestApp.h"

namespace yard {
namespace {

class KitTest : public testing::Test {
protected:
    KitTest() {
        RegisterAtlases();
        root.Add<Canvas>();
    }

    TestApp app;
    // Declared after the app, since scene objects are created within a running one.
    SceneObject& root = SceneObject::Create("Canvas");
};

TEST_F(KitTest, ADialogPopsInAtTimeScaleZeroAndBlocksWhatIsBehindIt) {
    // Time stands still before the dialog is made, so its pop has to run on unscaled time to
    // finish.
    Time::SetScale(0);
    auto& behind = kit::IconButton(root, "Home", "Home", kit::Secondary, kit::TopLeft(60, -60));
    SceneObject& card = kit::Dialog(kit::Node(root, "Window"), {560, 400});
    auto& confirm = kit::VideoButton(card, "Confirm", "A CAPTION THAT IS FAR TOO LONG", {0, -120});
    EXPECT_LT(card.LocalScale().x, 1);
    app.Wait(0.5f);
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1);
    // No target at all, rather than the button: the dialog swallows clicks beside its card too.
    EXPECT_EQ(ClickTargetAt(behind.GetRect().ScreenCenter()), nullptr);
    EXPECT_EQ(ClickTargetAt(confirm.GetRect().ScreenCenter()), &confirm.Object());
    EXPECT_LT(kit::LabelOf(confirm).GetLayout().size.x, kit::kWideButtonSize.x);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(KitTest, FillsClipsAndBakedSpritesLandOnTheRightPixels) {
    constexpr Color kRed = Rgb(0xff0000);
    kit::Block(root, "Ground", Rgb(0));
    // Three quarters clockwise from the top leave the upper left quarter bare, which is where
    // (-50, 450) lies.
    kit::Block(root, "Dial", kRed, {0, 400}, Vec2(200)).SetFill(Fill::Clockwise, 0.75f);
    // The bar spans x from -50 to 50, and 0.3 from the right fills 20 to 50: 30 is red, 10 is not.
    kit::Block(root, "Bar", kRed, {0, 200}, Vec2(100)).SetFill(Fill::FromRight, 0.3f);
    // The window of 40 cuts the block of 100 down to 20 on each side of the centre, so (15, 15)
    // shows and (25, 0) does not.
    kit::Block(kit::Node(root, "Window", {}, Vec2(40)).Add<ClipRect>().Object(), "Inside", kRed, {}, Vec2(100));
    // The panel's right edge is at x = 200 and its top at y = -200. Red at (198, -300) but not at
    // (198, -202) means that the corner stays round at this size.
    kit::Panel(root, "Sliced", {0, -300}, {400, 200}, kRed);
    app.Frames();
    const TexturePtr picture = Capture();
    const Vec2 painted[] = {{50, 450}, {50, 350}, {-50, 350}, {30, 200}, {15, 15}, {198, -300}, {185, -215}};
    const Vec2 bare[] = {{-50, 450}, {10, 200}, {25, 0}, {198, -202}};
    // Points are given from the centre of the screen, as the widgets are. On a black ground the
    // red channel alone tells painted from bare.
    const auto redAt = [&](Vec2 point) { return picture->GetPixel(point + Screen::Area().Center()).r; };
    for (const Vec2 point : painted) EXPECT_GT(redAt(point), 0.95f) << point.x << ", " << point.y;
    for (const Vec2 point : bare) EXPECT_LT(redAt(point), 0.05f) << point.x << ", " << point.y;
}

}  // namespace
}  // namespace yard
