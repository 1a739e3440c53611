// One scene with a little of everything the engine draws: lit toys on the ground, sparks, and a dialog of the kit.
#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/BlobShadow.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/resources/Atlases.h"
#include "engine/ui/Canvas.h"
#include "support/TestApp.h"

namespace yard {
namespace {

// Adds up the three colour channels and leaves alpha out: black gives 0 and full white gives 3.
float Brightness(Color color) {
    return color.r + color.g + color.b;
}

TEST(ShowcaseTest, LitToysSparksAndADialogShareOnePicture) {
    TestApp app;
    // The atlases are registered before the dialog is built, since the kit's widgets take their
    // pictures from them.
    RegisterAtlases();
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0, 3, -5.2f});
    eye.LookAt({0, 0.9f, 0.8f});
    Camera& camera = eye.Add<Camera>();
    camera.backdrop = Backdrop::Sky;

    SceneObject& world = SceneObject::Create("World");
    // The box is 0.2 high and centred at -0.1, so its top lies exactly at height 0. The toys stand
    // on that plane, and their shadows lie 0.01 above it so that they do not coincide with the
    // ground.
    world.AddChild("Ground").Add<MeshRenderer>(MeshBuilder().Box({14, 0.2f, 14}, {.at = {0, -0.1f, 0}}).Build(),
                                               Material::Make("Matte", Rgb(0x9be07a)));
    // With edges of 1.2 and its centre at 0.6 the cube touches the ground. Its front face is at z
    // = 0.4 - 0.6 = -0.2, which the sampled points below rely on.
    SceneObject& cube = world.AddChild("Cube", {-1.3f, 0.6f, 0.4f});
    cube.Add<MeshRenderer>(MeshBuilder().BevelledBox(Vec3(1.2f), 0.16f).Build(), Material::Make("Lit", Rgb(0xf9574a)));
    cube.Add<BlobShadow>(Vec2(1.7f), 0.01f);
    SceneObject& ball = world.AddChild("Ball", {0.9f, 0.8f, 1.2f});
    ball.Add<MeshRenderer>(MeshBuilder().Sphere(0.8f).Build(), Material::Make("Lit", Rgb(0x16b0ab)));
    ball.Add<BlobShadow>(Vec2(1.6f), 0.01f);
    // One burst of 60 sparks that live for 2 seconds, so the picture taken after half a second
    // still finds them in flight.
    auto& sparks = world.AddChild("Sparks", {-0.1f, 1.7f, 0.8f})
                       .Add<ParticleSystem>(ParticleSettings{.duration = 1,
                                                             .bursts = {{60}},
                                                             .lifetime = 2,
                                                             .speed = 1.8f,
                                                             .size = 0.18f,
                                                             .colors = {Rgb(0xffcb2e), Rgb(0x9454f2)}});

    SceneObject& ui = SceneObject::Create("Canvas");
    ui.Add<Canvas>();
    SceneObject& card = kit::Board(ui, "Card", {0, 400}, {540, 330});
    kit::Title(card, "NICE MERGE!");
    kit::Paragraph(card, "Text", "Three of a kind make one of the next.");
    kit::Button(card, "Claim", "CLAIM", kit::Primary, kit::Bottom(0, 70));
    kit::Outlined(ui, "Banner", "+120", {0, -330}, 90, kit::kGold);
    app.Wait(0.5f);

    // The picture is taken once, after the wait, so the brightness checks compare pixels of the
    // same frame.
    const TexturePtr picture = Capture();
    TestApp::KeepPicture("showcase");
    // Projects a world point to the screen, drops the depth and cuts to whole pixels. The points
    // must be in plain view of the camera: the cube's front is sampled at z = -0.21, just before
    // its face, and the ground at z = 0.7 is within the ball's shadow, which reaches from 0.4 to
    // 2.0.
    const auto seen = [&](Vec3 point) { return picture->GetPixel(IVec2(Vec2(camera.WorldToScreen(point)))); };
    // Light comes from the upper left: the cube's top is brighter than its shaded front.
    EXPECT_GT(Brightness(seen({-1.3f, 1.2f, 0.5f})), Brightness(seen({-1.3f, 0.4f, -0.21f})));
    // The shadow darkens the ground beside the ball.
    EXPECT_LT(Brightness(seen({0.9f, 0, 0.7f})), Brightness(seen({4, 0, -3})));
    EXPECT_GT(sparks.Particles().size(), 30u);
    const Vec2 middle = card.Get<UIRect>()->ScreenCenter();
    // 2.5 of at most 3 is nearly white, so the card has to be drawn over the scene and not behind
    // it.
    EXPECT_GT(Brightness(picture->GetPixel(IVec2(middle))), 2.5f);
    EXPECT_EQ(app.Errors(), "");
}

}  // namespace
}  // namespace yard
