/*
 * Draws small scenes and reads single pixels back, to check cameras, blending, textures, merged
 * meshes, particles, lines and trails. The fixture looks along the z axis at a root object to
 * which the tests add squares and other components. Where the amount of drawing matters, a painter
 * is filled without a capture and its calls or indices are counted. Other tests compare two whole
 * pictures, before and after meshes are merged. After every test of the fixture, the app must have
 * reported no errors, which also catches failures that leave no mark in the picture.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/shapes/MergedMeshes.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Random.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "support/TestApp.h"

namespace yard {
namespace {

constexpr Color kRed = Rgb(0xff0000), kGreen = Rgb(0x00ff00), kBlue = Rgb(0x0000ff), kBlack = Rgb(0);

// Measures red, green, blue and alpha together as one distance, and reports the colour found when
// that is too large.
testing::AssertionResult Near(Vec4 actual, Vec4 expected, float tolerance = 0.02f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual.x << ' ' << actual.y << ' ' << actual.z << ' ' << actual.w;
}

// Paints whatever a test's function tells it to. Since it claims to draw its children, they appear
// only if that function draws them.
struct Sketch : Drawable {
    explicit Sketch(std::function<void(Painter&)> paint) : draw(std::move(paint)) {}
    void Draw(Painter& painter) override { draw(painter); }
    bool DrawsChildren() const override { return true; }

    std::function<void(Painter&)> draw;
};

/// A black screen of 100 x 100 pixels that shows x and y from -5 to 5.
class RenderTest : public testing::Test {
protected:
    // The members are built before this body runs, so the app and the camera already exist when
    // the resolution is set.
    RenderTest() { Screen::SetResolution({100, 100}); }
    void TearDown() override { EXPECT_EQ(app.Errors(), ""); }

    static Camera& AddCamera() {
        SceneObject& object = SceneObject::Create("Camera");
        object.SetPosition({0, 0, -10});
        Camera& made = object.Add<Camera>();
        made.isOrthographic = true;
        made.backgroundColor = kBlack;
        return made;
    }

    MeshRenderer& AddSquare(Vec3 position, Color color, std::string_view shader = "Unlit") {
        return root.AddChild("Square", position)
            .Add<MeshRenderer>(MeshBuilder().Quad({2, 2}).Build(), Material::Make(shader, color));
    }

    // Captures a new picture at every call, so an edit made between two calls shows in the second.
    Color Seen(Vec2 point) const { return Capture()->GetPixel(camera.WorldToScreen({point, 0})); }

    // Collects the draw calls for the fixture's camera without capturing a picture, so a test can
    // count calls and indices.
    Painter Painted() const {
        Painter painter;
        painter.Begin(camera);
        Drawable::PaintAll(painter);
        return painter;
    }

    // Stands first, because the camera and the root below are created in its scene and have to go
    // before it.
    TestApp app;
    Camera& camera = AddCamera();
    SceneObject& root = SceneObject::Create("Root");
};

TEST_F(RenderTest, NearThingsCoverFarOnesAndBlendsComeInOrder) {
    // The nearest square is added first and still has to win, so depth decides and not the order
    // of adding. The additive blue behind it must not shine through.
    AddSquare({-3, 3, 0}, kRed);
    AddSquare({-3, 3, 1}, kGreen);
    AddSquare({-3, 3, 2}, kBlue, "Additive");
    // The half-clear red is added before the green behind it. To get half of both, the farther
    // square has to be drawn first.
    AddSquare({3, 3, 0}, WithAlpha(kRed, 0.5f), "Transparent");
    AddSquare({3, 3, 1}, kGreen, "Transparent");
    // Depth alone would draw this blue first and the red would then cover it. The higher sorting
    // order puts it last, and red plus blue gives (1, 0, 1).
    AddSquare({3, -3, 1}, kBlue, "Additive").sortingOrder = 1;
    AddSquare({3, -3, 0}, kRed, "Transparent");
    AddSquare({-3, -3, 0}, kRed).Object().SetLayer(Layer::kUI);
    // A scale of -1 reverses the winding of the triangles, so the square would vanish if its front
    // were not reversed too.
    AddSquare({0, 0, 0}, kGreen).Object().SetLocalScale({-1, 1, 1});

    EXPECT_TRUE(Near(Seen({-3, 3}), kRed));
    EXPECT_TRUE(Near(Seen({3, 3}), {0.5f, 0.5f, 0, 1}));
    EXPECT_TRUE(Near(Seen({3, -3}), {1, 0, 1, 1}));
    EXPECT_TRUE(Near(Seen({-3, -3}), kBlack));
    EXPECT_TRUE(Near(Seen({0, 0}), kGreen)) << "a mirrored mesh keeps its front";
}

TEST_F(RenderTest, TexturesStandUprightFollowEditsAndSurviveAFile) {
    const auto texture = std::make_shared<Texture>(IVec2(2, 2), kBlue);
    // Row 1 is the upper one: the sprite covers -4 to 4, and this texel is seen at (-3, 3), top
    // left.
    texture->SetPixel({0, 1}, kRed);
    root.Add<SpriteRenderer>(std::make_shared<Sprite>(texture), Vec2(8));
    EXPECT_TRUE(Near(Seen({-3, 3}), kRed));

    // Pasted at (1, 1), only one texel of the 4 x 4 picture fits; the rest is cut off.
    texture->Paste(Texture({4, 4}, kGreen), {1, 1});
    SaveScreenshot(app.SaveDir() / "shot.png");
    const TexturePtr shot = Texture::LoadPng(app.SaveDir() / "shot.png");
    // Pixel 80 is 80 / 10 - 5 = 3 in the world, so these two look at the upper and lower right
    // texels.
    EXPECT_TRUE(Near(shot->GetPixel({80, 80}), kGreen));
    EXPECT_TRUE(Near(shot->GetPixel({80, 20}), kBlue));
    EXPECT_THROW(SaveScreenshot(app.SaveDir() / "absent/shot.png"), Error);
    EXPECT_THROW(Texture::LoadPng(app.SaveDir() / "absent.png"), Error);
}

TEST_F(RenderTest, EditedRowsAreSentAgainWithEveryEditSinceTheLastDrawing) {
    const auto texture = std::make_shared<Texture>(IVec2(4, 4), kBlue);
    root.Add<SpriteRenderer>(std::make_shared<Sprite>(texture), Vec2(8));
    const auto paintRow = [&](int row, Color color) {
        for (Pixel& pixel : texture->EditRows(row, 1)) pixel = ToPixel(color);
    };
    // Rows meet at whole pixels, so their middles take a trace of their neighbours.
    const auto rowIs = [&](int row, Color color) { return Near(Seen({1, -3.0f + 2.0f * float(row)}), color, 0.05f); };
    // Drawing once sends the texture, so that the edits below have to reach a copy already in use.
    EXPECT_TRUE(rowIs(0, kBlue));

    paintRow(0, kRed);
    paintRow(3, kGreen);
    // The range is half open and spans both edits: rows 0 and 3 give 0 to 4, with the unchanged
    // rows between them included.
    EXPECT_EQ(texture->RowsChangedSince(texture->Revision() - 2), IVec2(0, 4));
    EXPECT_TRUE(rowIs(0, kRed));
    EXPECT_TRUE(rowIs(1, kBlue));
    EXPECT_TRUE(rowIs(3, kGreen));

    // More edits than are remembered: the whole picture goes again.
    const int before = texture->Revision();
    // Even edits paint row 1 green and odd ones row 2 red. The last, number 19, touches row 2,
    // hence the range 2 to 3 for one revision back.
    for (int edit = 0; edit < 20; ++edit) paintRow(edit % 2 + 1, edit % 2 ? kRed : kGreen);
    EXPECT_EQ(texture->RowsChangedSince(before), std::nullopt);
    EXPECT_EQ(texture->RowsChangedSince(texture->Revision() - 1), IVec2(2, 3));
    EXPECT_EQ(texture->RowsChangedSince(texture->Revision()), IVec2(0));
    EXPECT_TRUE(rowIs(1, kGreen));
    EXPECT_TRUE(rowIs(2, kRed));
    EXPECT_TRUE(rowIs(0, kRed));
}

TEST_F(RenderTest, AssetsOutliveTheApplicationThatDrewThem) {
    const MeshRenderer& square = AddSquare({0, 0, 0}, kRed);
    const MeshPtr mesh = square.mesh;
    const MaterialPtr material = square.SharedMaterial();
    // Drawing first makes sure that the mesh and material have been used by the old application
    // before it ends.
    DrawFrame();
    app.Restart();
    Screen::SetResolution({100, 100});
    AddCamera();
    SceneObject::Create("Square").Add<MeshRenderer>(mesh, material);
    // Reads the pixel directly, because Seen would ask the fixture's camera, which was made before
    // the restart.
    EXPECT_TRUE(Near(Capture()->GetPixel({50, 50}), kRed));
}

TEST_F(RenderTest, ACanvasBatchesClipsAndDrawsItsChildrenItself) {
    MeshRenderer& child = AddSquare({0, -3, 0}, kBlue);
    // Also a child of the root, but the sketch does not draw it, so its place has to stay black.
    AddSquare({3, -3, 0}, kBlue);
    root.Add<Sketch>([&](Painter& painter) {
        child.Draw(painter);
        // The clip is in pixels: x = -2 is pixel 30 and is drawn, x = 2 is pixel 70 and is cut off
        // at 55.
        painter.state.clip = Rect{{0, 0}, {55, 100}};
        painter.Quad({{-5, 0}, {5, 5}}, kUnitRect, kRed, nullptr);
        painter.state.opacity = 0.5f;
        painter.Quad({{-5, 3}, {5, 5}}, kUnitRect, kGreen, nullptr);
    });
    // One call for the child's mesh and one for both quads, as a change of opacity does not split
    // a batch.
    EXPECT_EQ(Painted().Calls().size(), 2u);
    EXPECT_TRUE(Near(Seen({0, -3}), kBlue));
    EXPECT_TRUE(Near(Seen({3, -3}), kBlack));
    EXPECT_TRUE(Near(Seen({-2, 1}), kRed));
    EXPECT_TRUE(Near(Seen({2, 1}), kBlack));
    EXPECT_TRUE(Near(Seen({-2, 4}), {0.5f, 0.5f, 0, 1}));
}

TEST_F(RenderTest, AnImageEffectSeesThePictureAndAnotherCamerasTexture) {
    Camera& other = AddCamera();
    other.depth = 1;
    // This camera sees no objects, so its texture is plain green.
    other.cullingMask = 0;
    other.backgroundColor = kGreen;
    other.targetTexture = std::make_shared<RenderTexture>(IVec2(8));
    AddSquare({0, 3, 0}, kRed);
    const MaterialPtr glow = Material::Make("Additive");
    camera.imageEffect = [&](const TexturePtr& image, Painter& painter) {
        painter.FullQuad(image.get());
        // Adding green turns the red square yellow and the black background green. The other
        // camera's texture must therefore be filled before this effect runs.
        painter.FullQuad(other.targetTexture.get(), glow.get());
    };
    EXPECT_TRUE(Near(Seen({0, 3}), {1, 1, 0, 1}));
    EXPECT_TRUE(Near(Seen({0, -3}), kGreen));
}

/// How many pixels of the picture are neither the background nor the shape's colour, and how many of the textured
/// square's inside differ from its picture.
struct EdgeCount {
    int blended = 0;
    int blurred = 0;
};

TEST_F(RenderTest, SmoothEdgesBlendTheOutlinesOfShapesButLeaveTheirPicturesSharp) {
    EXPECT_EQ(CurrentEdgeSmoothing(), EdgeSmoothing::EdgeFilter) << "the tests draw on a software renderer";
    // A turned white square, and a square whose picture is a hard staircase, drawn one texel a pixel.
    AddSquare({-2, 0, 0}, kWhite).Object().SetLocalEuler({0, 0, 30});
    // The square is 2 units wide, which is 20 pixels, so each texel should land on exactly one
    // pixel.
    const auto staircase = std::make_shared<Texture>(IVec2(20, 20), kRed);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < y; ++x) staircase->SetPixel({x, y}, kGreen);
    }
    AddSquare({3, 0, 0}, kWhite).OwnMaterial()->SetMainTexture(staircase);

    const auto count = [&] {
        const TexturePtr picture = Capture();
        EdgeCount found;
        // The turned square is centred on pixel (30, 50) and reaches about 14 pixels from there,
        // so this area holds it whole and leaves out the red and green one.
        for (int y = 30; y < 70; ++y) {
            for (int x = 0; x < 50; ++x) {
                const Color seen = picture->GetPixel({x, y});
                found.blended += !Near(seen, kBlack, 0.05f) && !Near(seen, kWhite, 0.05f);
            }
        }
        // The picture's lower left corner is at pixel (70, 40). Two pixels on every side are left
        // out, because the outline there may be blended.
        for (int y = 42; y < 58; ++y) {
            for (int x = 72; x < 88; ++x) {
                found.blurred += !Near(picture->GetPixel({x, y}), staircase->GetPixel({x - 70, y - 40}), 0.02f);
            }
        }
        return found;
    };
    const EdgeCount filtered = count();
    // The outline is about 4 * 20 = 80 pixels long, so at least half of it has to show a mixed
    // colour.
    EXPECT_GT(filtered.blended, 40) << "the outline of the turned square is smoothed";
    EXPECT_EQ(filtered.blurred, 0) << "the picture on the square stays as sharp as it was drawn";
    ChooseEdgeSmoothing(EdgeSmoothing::Multisampling);
    EXPECT_GT(count().blended, 40) << "multisampling can still be chosen";
    // The camera's own switch must win even while multisampling is chosen.
    camera.smoothsEdges = false;
    EXPECT_EQ(count().blended, 0) << "without smoothing, no pixel is between the two colours";
}

TEST_F(RenderTest, ScreenConversionsAgreeWithThePictureOnScreensOfOtherShapes) {
    camera.isOrthographic = false;
    camera.designAspect = 1;
    // From 10 units away, 90 degrees show 10 units up and 10 down. The 20 units of the design fill
    // 100 pixels in these cases unless the view is enlarged, 5 pixels a unit.
    camera.fieldOfView = 90;
    AddSquare({3, 4, 0}, kRed);
    AddSquare({300, 0, 0}, kRed);
    // The designed view reaches 10 up at the squares' distance.
    struct Case {
        IVec2 screen;
        bool keepsTop;
        // A share of the designed height: 0.2 of 20 units is the band from 10 down to 6, hence the
        // height 6 in the cases that use it.
        float topCover;
        float height;   // of a point in the world
        float screenY;  // where it is seen
        float narrowest = 1;
        bool keepsColumn = false;
        // The share of the added height that goes above the design. A screen of 100 x 200 adds 100
        // pixels, so 0.5 puts 50 above and moves height 6 from 180 to 130.
        float above = 0;
    };
    const Case cases[] = {
        {{100, 200}, false, 0, 9, 145},  // centred: 5 pixels a unit
        {{100, 200}, true, 0, 9, 195},   // the top stays
        {{100, 200}, true, 0.2f, 6, 180},
        {{200, 100}, false, 0, 6, 80},             // as designed, wider
        {{200, 100}, true, 0.2f, 6, 60},           // the covered band's lower edge at the interface's, 40 % down
        {{100, 200}, true, 0, 9, 193.75f, 0.8f},   // larger, 6.25 pixels a unit, to 80 % of the width
        {{200, 100}, true, 0.2f, 6, 80, 1, true},  // as designed, the interface keeping to its column
        {{100, 200}, true, 0.2f, 6, 180, 1, true},
        {{100, 200}, true, 0, -9, 5, 1, false, 1},        // the added height all above: the design's foot stays
        {{100, 200}, true, 0.2f, 6, 130, 1, true, 0.5f},  // half of it above
        {{200, 100}, true, 0.2f, 6, 80, 1, true, 1},      // none added: as designed
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{}x{} keeps the top: {}, cover {}, narrowest {}, above {}", test.screen.x,
                                 test.screen.y, test.keepsTop, test.topCover, test.narrowest, test.above));
        Screen::SetResolution(test.screen);
        camera.narrowestShare = test.narrowest;
        camera.keepsTop = test.keepsTop;
        camera.topCover = test.topCover;
        camera.interfaceKeepsColumn = test.keepsColumn;
        camera.addedAboveShare = test.above;
        // The case before left the camera turned, while the expected heights hold for a level one.
        camera.Object().SetEuler({0, 0, 0});
        EXPECT_NEAR(camera.WorldToScreen({0, test.height, 0}).y, test.screenY, 0.01f);

        // A view turned about three axes shows mistakes that cancel out when looking straight
        // ahead.
        camera.Object().SetEuler({10, -15, 5});
        const Vec3 onScreen = camera.WorldToScreen({3, 4, 0});
        const Ray ray = camera.ScreenPointToRay(onScreen);
        EXPECT_TRUE(Near(Seen({3, 4}), kRed));
        EXPECT_TRUE(Near({camera.ScreenToWorld(onScreen), 0}, {3, 4, 0, 0}));
        // Follows the ray to the plane z = 0, where it has to meet the point it was made from.
        EXPECT_TRUE(Near({ray.At(-ray.origin.z / ray.direction.z), 0}, {3, 4, 0, 0}));
        EXPECT_EQ(Painted().Calls().size(), 1u) << "what is out of view is not drawn";
    }
}

TEST_F(RenderTest, EveryShaderCompilesAndOwnMaterialsStayApart) {
    // Each remaining file name serves as a shader name. A shader that fails to compile is noticed
    // through the error check at the end of the test.
    for (const auto& file : std::filesystem::directory_iterator(Files::AssetDir() / "shaders")) {
        const std::string name = file.path().stem();
        if (name != "Common" && name != "Vertex") AddSquare({0, 0, 0}, kWhite, name);
    }
    DrawFrame();

    const MaterialPtr shared = Material::Shared("Any/Additive");
    MeshRenderer& square = AddSquare({3, 3, 0}, kWhite);
    square.SetMaterial(shared);
    // The first request gives the square a material of its own and later ones return the same.
    // Colouring it therefore leaves the shared one white.
    const MaterialPtr own = square.OwnMaterial();
    own->SetColor("_TintColor", kRed);
    EXPECT_EQ(square.OwnMaterial(), own);
    EXPECT_EQ(shared->GetColor("_TintColor"), kWhite);
    EXPECT_TRUE(Near(Seen({3, 3}), kRed));
    EXPECT_EQ(Shader::Find("Absent"), nullptr);
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwards) {
    const std::vector<Vec2> clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const auto fine = [] { return MeshBuilder().Sides(64); };
    // Standing away from the origin matters: the volume of a mesh with a hole would change with
    // its place, that of a closed one does not.
    const Place aside{.at = {3, 4, 5}, .euler = {10, 20, 30}};
    const std::pair<MeshPtr, float> volumes[] = {
        {fine().Box({1, 2, 3}, aside).Build(), 6},
        {fine().BevelledBox({1, 2, 3}, 0.02f, aside).Build(), 6},
        {fine().Sphere(1, aside).Build(), kPi * 4 / 3},
        {fine().Cylinder(1, 2, aside).Build(), kPi * 2},
        {fine().Cone(1, 3, aside).Build(), kPi},
        {fine().Capsule(1, 3, aside).Build(), kPi * 7 / 3},
        {fine().Torus(2, 0.5f, aside).Build(), kPi * kPi},
        {fine().Prism(clockwiseEll, 2, 0.02f, aside).Build(), 6},
        {fine().Prism(MeshBuilder::Rounded(clockwiseEll, 0.1f), 2, 0, aside).Build(), 6},
    };
    for (const auto& [mesh, expected] : volumes) {
        const auto& [vertices, indices] = mesh->GetGeometry();
        float volume = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
            const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
            // The winding of each triangle has to agree with its normals, or it would be lit from
            // one side and seen from the other.
            ASSERT_GT(glm::dot(front, a.normal + b.normal + c.normal), 0) << expected;
            // Adds the signed volume of the pyramid from the origin to this triangle. Parts
            // outside the solid cancel out, and triangles facing inwards would count as negative.
            volume += glm::dot(a.position, front) / 6;
        }
        // Two percent allow for what 64 sides, bevels and rounded corners take away, for example
        // 0.12 for the box of 6.
        EXPECT_NEAR(volume, expected, expected / 50);
    }
}

TEST_F(RenderTest, MergedBricksLookTheSameWithoutTheirInnerFaces) {
    const MeshPtr cube = MeshBuilder().Box(Vec3(1)).Build();
    root.SetEuler({20, 30, 0});
    root.SetLocalScale(0.5f);
    for (int i = 0; i < 1000; ++i) {
        SceneObject& brick = root.AddChild("Brick", Vec3(i % 10, i / 100, i / 10 % 10) - 4.5f);
        // Quarter turns leave a cube looking the same but give its faces other local axes, so
        // neighbours have to be matched by where their faces really lie.
        brick.SetLocalEuler({0, 90 * i, 0});
        brick.Add<MeshRenderer>(cube, Material::Shared("Matte")).tint = i % 3 ? kRed : kGreen;
    }
    const TexturePtr apart = Capture();

    auto& merged = root.Add<MergedMeshes>();
    for (SceneObject* brick : root.Children()) {
        merged.Add(*brick);
        // Draws after 600 of the 1000 bricks, so the rest must still join a merged mesh that has
        // already been used.
        if (brick->SiblingIndex() == 599) DrawFrame();
    }
    std::size_t indices = 0;
    // The painter is named in the loop's head to keep it alive; the range alone need not hold on
    // to a temporary behind a member call.
    for (const Painter painter = Painted(); const auto& call : painter.Calls()) indices += call.range.count;
    // A block of 10 x 10 x 10 has 6 * 100 = 600 outer faces. Fewer quads than that prove that
    // inner faces are gone and that some outer ones were joined.
    EXPECT_LT(indices, 600 * kQuadIndices.size()) << "neighbours of one colour are laid as one face";
    const TexturePtr together = Capture();
    int different = 0;
    for (int i = 0; i < 100 * 100; ++i) {
        different += !Near(apart->GetPixel({i % 100, i / 100}), together->GetPixel({i % 100, i / 100}));
    }
    EXPECT_LT(different, 100);

    merged.Clear();
    // Clearing gives the bricks back to be drawn one by one, a call for each.
    EXPECT_EQ(Painted().Calls().size(), 1000u);
}

TEST_F(RenderTest, MergedBricksShareAFaceOnlyWhereTheirPictureRepeats) {
    const MeshPtr cube = MeshBuilder().Box(Vec3(1)).Build();
    root.SetEuler({25, 35, 0});
    struct Case {
        bool repeats;
        // Counted as 2 * (12 + 4 + 3) = 38. A repeating picture lets each of the six sides become
        // one quad; otherwise just the inner faces go.
        std::size_t quads;  // a wall of 4 x 3 x 1 has 38 outer faces
    };
    for (const Case& test : {Case{true, 6}, Case{false, 38}}) {
        auto picture = std::make_shared<Texture>(IVec2(4), kWhite);
        // Two opposite corners in different colours make a shifted, turned or mirrored picture
        // show up in the comparison.
        picture->SetPixel({0, 0}, kRed);
        picture->SetPixel({3, 3}, kBlue);
        picture->repeats = test.repeats;
        const MaterialPtr material = Material::Make("Matte", kWhite, picture);
        SceneObject& wall = root.AddChild("Wall");
        for (int i = 0; i < 12; ++i) {
            wall.AddChild("Brick", Vec3(i % 4 - 1.5f, i / 4 - 1, 0)).Add<MeshRenderer>(cube, material);
        }
        const TexturePtr apart = Capture();
        wall.Add<MergedMeshes>().Add(wall);

        std::size_t indices = 0;
        for (const Painter painter = Painted(); const auto& call : painter.Calls()) indices += call.range.count;
        EXPECT_EQ(indices, test.quads * kQuadIndices.size()) << "repeats: " << test.repeats;
        const TexturePtr together = Capture();
        int different = 0;
        for (int i = 0; i < 100 * 100; ++i) {
            different += !Near(apart->GetPixel({i % 100, i / 100}), together->GetPixel({i % 100, i / 100}));
        }
        EXPECT_LT(different, 30) << "repeats: " << test.repeats;
        wall.Destroy();
        // The old wall has to be gone before the next case, which captures and counts everything
        // in view.
        app.Frames();
    }
}

TEST_F(RenderTest, ParticlesBurstFallAndDieWithoutTouchingTheGamesRandomNumbers) {
    // A copy of the generator as it stands now. If the particles drew from the game's generator,
    // the two would give different numbers at the end.
    RandomSource untouched = Random::Source();
    auto& burst = root.Add<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                                            .bursts = {{20}},
                                                            .maxParticles = 14,
                                                            .speed = 0,
                                                            .gravity = 24,
                                                            .size = 2,
                                                            .colors = {kRed}});
    app.Wait(0.5f);
    EXPECT_EQ(burst.Particles().size(), 14u);
    // Without speed, the particles fall 0.5 * 24 * 0.5 * 0.5 = 3 units in half a second.
    EXPECT_TRUE(Near(Seen({0, -3}), kRed));
    app.Wait(0.6f);
    EXPECT_FALSE(burst.IsAlive());

    burst.Play();
    app.Frames();
    EXPECT_EQ(burst.Particles().size(), 14u);
    root.SetActive(false);
    EXPECT_TRUE(burst.Particles().empty());
    EXPECT_EQ(Random::Source().Bits(), untouched.Bits());
}

TEST_F(RenderTest, LoopingParticlesFollowTheirClockAndStopWithTheirParent) {
    auto& parent = root.Add<ParticleSystem>(ParticleSettings{.duration = 0.25f, .loops = true, .rate = 30});
    auto& child = root.AddChild("Child").Add<ParticleSystem>(
        ParticleSettings{.loops = true, .usesRealTime = true, .rate = 30, .lifetime = 2});
    app.Wait(1.5f);
    // At 30 a second, and with as many dying as are born, a lifetime of one second holds 30. The
    // 0.25 s duration must start over without a gap.
    EXPECT_NEAR(parent.Particles().size(), 30, 1);

    Time::SetScale(0);
    app.Wait(1);
    EXPECT_NEAR(parent.Particles().size(), 30, 1);
    // With the scale at 0 the child goes on by real time: 2.5 s have passed, more than its
    // lifetime, so it holds 30 * 2 = 60.
    EXPECT_NEAR(child.Particles().size(), 60, 1);

    Time::SetScale(1);
    parent.Stop();
    app.Wait(1.1f);
    // The parent's own particles are gone after 1.1 s, while the child's live for 2 s. Stopping
    // the parent also ends the child's supply, so later nothing is left.
    EXPECT_FALSE(parent.IsAlive(WithChildren::No));
    EXPECT_TRUE(parent.IsAlive());
    app.Wait(1);
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(RenderTest, LinesHaveGapsWhenDottedAndTrailsDieAway) {
    auto& line = root.AddChild("Line").Add<LineRenderer>();
    // The point given twice makes a piece of length zero, which must not break the line.
    line.points = {{-4, 3, 0}, {0, 3, 0}, {0, 3, 0}, {4, 3, 0}};
    line.width = 1;
    EXPECT_TRUE(Near(Seen({1, 3}), kWhite));
    // Counted from the start at -4, dots of width 1 lie at 0 and 2, so 1 falls in a gap.
    line.dotSpacing = 2;
    EXPECT_TRUE(Near(Seen({1, 3}), kBlack));
    EXPECT_TRUE(Near(Seen({2, 3}), kWhite));

    auto& trail = root.AddChild("Trail").Add<TrailRenderer>();
    trail.width = 2;
    for (int x = -4; x <= 4; ++x) {
        trail.Object().SetPosition({x, -3, 0});
        app.Frames();
    }
    // Halfway between the tail at -4 and the head at 4, the trail has faded to half.
    EXPECT_NEAR(Seen({0, -3}).r, 0.5f, 0.05f);
    app.Wait(0.5f);
    EXPECT_TRUE(Near(Seen({3, -3}), kBlack));
}

}  // namespace
}  // namespace yard
