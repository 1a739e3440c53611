/*
 * Registers what a billiards ball is made of: templates for the numbered, wild and bomb balls,
 * their materials, and a texture for each character a number may use. Each builder works in two
 * halves, BuildBody for the physics, shadow and ball component on the root, then AddFace for a
 * flat disc whose normals let it be shaded as a ball. The wild and bomb builders fetch their
 * materials back by path, so those paths tie the builders to RegisterBalls.
 */
#include <fmt/format.h>

#include "content/billiards/BilliardsContent.h"
#include "content/kit/Kit.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/BlobShadow.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/text/PaintText.h"
#include "games/billiards/BilliardConfig.h"
#include "games/billiards/BilliardsAllRoundBall.h"
#include "games/billiards/BilliardsBombBall.h"
#include "games/billiards/DynamicNumGenerate.h"

namespace yard::billiards {
namespace {

constexpr float kRadius = 0.5f;
// The disc reaches a tenth past the ball: with the face scaled by 0.5 its rim lies at 0.55,
// against a collider radius of 0.5. The shader gets the same figure as _Reach, so mesh and
// material must change together.
constexpr float kDiscReach = 1.1f;
constexpr int kDiscSides = 28;
// Also the length of kHues, which the material loop indexes with id - 1.
constexpr int kNumberedMaterials = 16;
constexpr int kBallQueue = Material::kTransparentQueue + 100;

/// Each number its own hue, dark enough under white digits.
constexpr std::array<std::uint32_t, kNumberedMaterials> kHues = {
    0xff6b6b, 0xff9f43, 0xf7b731, 0x20bf6b, 0x0fb9b1, 0x45aaf2, 0x4b7bec, 0xa55eea,
    0xf368e0, 0xeb3b5a, 0xfa8231, 0x26de81, 0x2d98da, 0x8854d0, 0xe84393, 0x3867d6};
constexpr Color kBombHue = Rgb(0x3a3552);

/// The characters of the ball table's values, and the two that stand in for 's' and 'q'.
constexpr std::string_view kCharacters = "0123456789KMYW";

Color Deep(Color hue) {
    return glm::mix(hue * hue * 0.5f, kit::kInk, 0.35f);
}

MaterialPtr BallMaterial(Color hue, bool isRainbow = false) {
    MaterialPtr material = Material::Make("BilliardsBall");
    // Over the felt and the rails, whatever their distance.
    material->testsDepth = false;
    // Without a depth test, draw order alone decides what covers what, hence a queue of the balls'
    // own.
    material->SetRenderQueue(kBallQueue);
    material->SetColor("_Hue", hue);
    material->SetColor("_OutlineColor", isRainbow ? kit::kInk : Deep(hue));
    material->SetFloat("_Reach", kDiscReach);
    material->SetFloat("_Rainbow", isRainbow ? 1 : 0);
    return material;
}

/// White with a dark outline, so that the ball's shader can tint the outline by the ball's own hue. Trimmed to the
/// glyph, so that the characters of a number sit close together.
TexturePtr PaintCharacter(char character) {
    constexpr int kRoom = 120;
    constexpr int kMargin = 1;
    Texture canvas({kRoom, DynamicNumGenerate::MaxH}, Color(0, 0, 0, 0));
    PaintText(canvas, std::string(1, character), {{0, 0}, {kRoom, DynamicNumGenerate::MaxH}}, 150, kWhite,
              {.outlineColor = Color(0, 0, 0, 1), .outlineWidth = 9});
    // Starting values are crossed on purpose, so the first painted pixel sets both. If nothing is
    // painted they stay at 120 and 0, and the lines below still give a valid, clear picture 3
    // pixels wide, copied from column 0.
    int left = kRoom;
    int right = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < kRoom; ++x) {
            if (canvas.Pixels()[std::size_t(y) * kRoom + x].a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // Columns 30 to 89 hold 60 pixels, so the picture becomes 62 wide with a clear column on
    // either side.
    const int width = std::max(right - left + 1, 1) + 2 * kMargin;
    auto picture = std::make_shared<Texture>(IVec2(width, DynamicNumGenerate::MaxH), Color(0, 0, 0, 0));
    // Trims the sides only; the full height is kept, so that characters set side by side stay on
    // one line.
    picture->Paste(canvas, {std::min(left, right), 0}, {width - 2 * kMargin, canvas.Height()}, {kMargin, 0});
    return picture;
}

// The white material is a first filling, which the wild and bomb builders replace. The scale turns
// the unit disc into one of the ball's radius.
SceneObject& AddFace(SceneObject& root) {
    SceneObject& face = root.AddChild("Face");
    face.SetLocalScale(kRadius);
    face.Add<MeshRenderer>(BallDisc(), BallMaterial(kWhite));
    return face;
}

// Leaves the ball's face unset; each builder has to add one and assign it. Body and collider come
// before the ball component, which is handed both.
template <class Kind>
Kind& BuildBody(SceneObject& root, float scale) {
    root.SetLayer(Layer::Named(BilliardConfig::ballLayer));
    root.SetLocalScale(scale);
    auto& body = root.Add<Body3D>();
    // Mass grows with volume: the largest template, at scale 1.825, weighs about 6.08 times the
    // smallest.
    body.mass = scale * scale * scale;
    body.drag = 1.6f;
    body.angularDrag = 1.6f;
    auto& sphere = root.Add<SphereCollider3D>(kRadius);
    sphere.friction = 0.3f;
    sphere.bounciness = 0.75f;
    auto& ball = root.Add<Kind>();
    ball.rd = body;
    ball.collider = sphere;
    ball.aniCurve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    auto& shadow = root.AddChild("Shadow").Add<BlobShadow>(Vec2(1.15f), 0.0f);
    shadow.fadeHeight = 12;
    return ball;
}

void BuildNumberedBall(SceneObject& root, int number) {
    auto& ball = BuildBody<BilliardsBall>(root, ScaleOf(number));
    SceneObject& face = AddFace(root);
    face.Add<DynamicNumGenerate>();
    ball.face = face;
}

void BuildWildBall(SceneObject& root) {
    // Sized like template 2, so 1.075 times the smallest ball.
    auto& ball = BuildBody<BilliardsAllRoundBall>(root, ScaleOf(2));
    SceneObject& face = AddFace(root);
    face.Get<MeshRenderer>()->SetMaterial(Resources::Require<Material>("Billiards/Ball/Material/wild"));
    auto& star = face.AddChild("Star", {0, 0, -0.05f}).Add<SpriteRenderer>(kit::Art("Star"), Vec2(1.1f));
    star.sortingOrder = 1;
    kit::Pulse(star.Object(), 0.12f, 0.8f);
    ball.face = face;
}

void BuildBombBall(SceneObject& root) {
    auto& ball = BuildBody<BilliardsBombBall>(root, ScaleOf(2));
    SceneObject& face = AddFace(root);
    face.Get<MeshRenderer>()->SetMaterial(Resources::Require<Material>("Billiards/Ball/Material/bomb"));
    auto& mark = face.AddChild("Mark", {0, 0, -0.05f}).Add<SpriteRenderer>(kit::Art("Billiards/Skull"), Vec2(0.8f));
    mark.sortingOrder = 1;
    // Order 2 puts the fuse over the skull at 1; both also sit nearer the viewer than the disc,
    // which faces -z.
    auto& fuse =
        face.AddChild("Fuse", {0.62f, 0.8f, -0.06f}).Add<SpriteRenderer>(kit::Art("Billiards/Fuse"), Vec2(0.8f));
    fuse.sortingOrder = 2;
    kit::Pulse(fuse.Object(), 0.2f, 0.4f);
    ball.face = face;
}

}  // namespace

// A fan of 28 triangles from 30 vertices. The rim's last vertex repeats the first to close the
// circle, and the normals swing from -z at the centre to sideways at the rim, as on a half sphere.
MeshPtr BallDisc() {
    return Resources::Shared<Mesh>("Billiards/Ball/Mesh/Disc", [] {
        Geometry disc;
        disc.vertices.push_back({.position = Vec3(0), .normal = Vec3(0, 0, -1)});
        for (int i = 0; i <= kDiscSides; ++i) {
            const float angle = static_cast<float>(i) / kDiscSides * 2 * glm::pi<float>();
            const Vec2 corner = Vec2(std::cos(angle), std::sin(angle)) * kDiscReach;
            // Dividing by the reach brings the normal back to unit length.
            disc.vertices.push_back({.position = {corner, 0}, .normal = {corner / kDiscReach, 0}});
        }
        for (Index i = 2; i < disc.vertices.size(); ++i) disc.indices.insert(disc.indices.end(), {0, i, i - 1});
        return std::make_shared<Mesh>(std::move(disc));
    });
}

// Numbers outside the range take the nearest end: 0 and 1 give 1, 2 gives 1.075, 12 and 20 give
// 1.825.
float ScaleOf(int templateNumber) {
    return 1 + 0.075f * static_cast<float>(std::clamp(templateNumber, 1, kTemplates) - 1);
}

void RegisterBalls() {
    for (int number = 1; number <= kTemplates; ++number) {
        RegisterTemplate(BilliardConfig::ballResPath + std::to_string(number),
                         [number](SceneObject& root) { BuildNumberedBall(root, number); });
    }
    RegisterTemplate(fmt::format("{}{}", BilliardConfig::ballResPath, BilliardConfig::wildBallId), BuildWildBall);
    RegisterTemplate(fmt::format("{}{}", BilliardConfig::ballResPath, BilliardConfig::bombBallId), BuildBombBall);

    const std::string materials = BilliardConfig::ballMatResPath;
    // Ids count from 1 and the hues from 0, so ball_1 takes the first hue.
    for (int id = 1; id <= kNumberedMaterials; ++id) {
        Resources::Register<Material>(fmt::format("{}/ball_{}", materials, id),
                                      [id] { return BallMaterial(Rgb(kHues[id - 1])); });
    }
    Resources::Register<Material>(materials + "/wild", [] { return BallMaterial(kWhite, true); });
    Resources::Register<Material>(materials + "/bomb", [] { return BallMaterial(kBombHue); });

    for (const char character : kCharacters) {
        Resources::Register<Texture>(fmt::format(fmt::runtime(DynamicNumGenerate::pathHead), std::string(1, character)),
                                     [character] { return PaintCharacter(character); });
    }
}

}  // namespace yard::billiards
