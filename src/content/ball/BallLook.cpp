/*
 * Turns a pattern, a colour and a ball id into something drawable, and for balls in play into a
 * physics body as well. Window pictures and balls in play both go through AddBallDisc, so they
 * share one unit disc scaled by radius. Discs and number pictures are requested under a name,
 * which therefore has to hold everything their contents depend on.
 */
#include "content/ball/BallLook.h"

#include <fmt/format.h>

#include "content/ball/TubeLayout.h"
#include "content/kit/Pictures.h"
#include "content/shared/MergeGameParts.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/ui/text/PaintText.h"
#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

constexpr int kNumberPixels = 192;
/// To the corners of the octagon that a ball of radius 1 is painted on.
constexpr float kDiscReach = 1.1f;
/// A pattern's picture is this much wider than its ball.
constexpr float kPatternReach = 1.12f;
constexpr Color kBlack{0, 0, 0, 1};

SpritePtr Pattern(std::string_view pattern) {
    return kit::Art(fmt::format("2048Ball/Art/{}", pattern));
}

TexturePtr NumberTexture(int ballId) {
    return Resources::Shared<Texture>(fmt::format("2048Ball/Number/{}", ballId), [ballId] {
        auto picture = std::make_shared<Texture>(IVec2(kNumberPixels));
        picture->hasMipmaps = true;
        // Ball 0 still gets a texture, with nothing painted on it, so BallMaterial can set
        // `_Number` without a special case.
        if (ballId == 0) return picture;
        const std::string text = MergeNumberText(ballId);
        // The box is 192 - 2 * 14 = 164 pixels wide, so longer text needs smaller type: "8" is set
        // at 124, "16" at 104, and four characters or more at 68.
        const float fontSize = text.size() == 1 ? 124 : text.size() == 2 ? 104 : text.size() == 3 ? 84 : 68;
        PaintText(*picture, text, {Vec2(14), Vec2(kNumberPixels - 14)}, fontSize, kWhite, {kBlack, 7});
        return picture;
    });
}

MeshPtr Disc(std::string_view pattern) {
    return Resources::Shared<Mesh>(fmt::format("2048Ball/Disc/{}", pattern), [uv = Pattern(pattern)->Uv()] {
        Geometry disc;
        for (const Vec2 corner : MeshBuilder::RegularPolygon(8, kDiscReach)) {
            // A corner 1.1 out maps to 1.1 / 1.12, about 0.98 of the picture's half size, so
            // sampling stays inside the pattern's own rectangle. The octagon's sides pass 1.1 *
            // cos(22.5°), about 1.016, from the middle, which just clears the unit circle.
            disc.vertices.push_back({.position = {corner, 0},
                                     .uv = uv.Center() + corner / kPatternReach * uv.Size() / 2.0f,
                                     .normal = {corner / kDiscReach, 0}});
        }
        // A fan around corner 0: eight corners give six triangles, from {0, 2, 1} to {0, 7, 6}.
        for (Index i = 2; i < disc.vertices.size(); ++i) disc.indices.insert(disc.indices.end(), {0, i, i - 1});
        return std::make_shared<Mesh>(std::move(disc));
    });
}

ClipPtr Swell(float seconds, std::vector<Clip::Key> keys) {
    auto clip = std::make_shared<Clip>(seconds);
    clip->Scale("", std::move(keys));
    return clip;
}

}  // namespace

Color BallHue(int ballId) {
    const BallConfig* row = BallConfigManager::instance().GetConfig(ballId);
    return row ? Color(Vec3(row->effColorR, row->effColorG, row->effColorB) / 255.0f, 1) : kWhite;
}

MaterialPtr BallMaterial(std::string_view pattern, Color hue, int ballId) {
    MaterialPtr material = Material::Make("Ball", kWhite, Pattern(pattern)->texture);
    // Squaring darkens weak channels more than strong ones, which keeps the shade rich: before the
    // ink is mixed in, 1 becomes 0.55 but 0.5 becomes about 0.14.
    const Color deep = glm::mix(hue * hue * 0.55f, kit::kInk, 0.3f);
    material->name = fmt::format("ball_{}", ballId);
    material->testsDepth = false;
    material->SetTexture("_Number", NumberTexture(ballId));
    material->SetFloat("_Reach", kDiscReach);
    material->SetColor("_Hue", hue);
    material->SetColor("_OutlineColor", deep);
    material->SetColor("_EdgeColor", deep);
    return material;
}

MeshRenderer& AddBallDisc(SceneObject& parent, std::string_view pattern, float radius, MaterialPtr material) {
    SceneObject& disc = parent.AddChild("Disc");
    disc.SetLocalScale(radius);
    return disc.Add<MeshRenderer>(Disc(pattern), std::move(material));
}

SceneObject& BuildBallBody(SceneObject& root, std::string_view pattern, float radius, MaterialPtr material) {
    root.SetLayer(Layer::Named(TubeLayout::kBallLayer));
    auto& body = root.Add<Body2D>();
    // The ball starts outside the simulation, so it hangs where it is put until other code
    // switches the body on.
    body.SetSimulated(false);
    // Mass grows with the radius, not the area: radius 0.5 weighs 2 and radius 1 weighs 3, so big
    // balls don't overwhelm small ones.
    body.mass = 1 + 2 * radius;
    body.gravityScale = 2.4f;
    body.angularDrag = 1.5f;
    auto& collider = root.Add<CircleCollider2D>(radius);
    collider.friction = 0.25f;
    collider.bounciness = 0.2f;
    // Balls let go at the very same place would otherwise balance on each other in a tower.
    collider.offset.x = 0.004f * std::sin(radius * 100);

    SceneObject& model = root.AddChild("Model");
    AddBallDisc(model, pattern, radius, std::move(material));
    // The swells scale the model, not the root, so the collider keeps its full radius meanwhile.
    // Both end at scale 1, which lets them pass into "rest" without a jump.
    model.Add<Animator>()
        .AddState("rest")
        .AddState("spawnNewBall", Swell(0.25f, {{0, Vec3(0.2f)}, {0.25f, Vec3(1), Ease::OutBack}}), "rest")
        .AddState("spawnPlayerBall",
                  Swell(0.3f, {{0, Vec3(0.7f)}, {0.1f, Vec3(1.22f)}, {0.21f, Vec3(0.95f)}, {0.3f, Vec3(1)}}), "rest");
    return model;
}

SceneObject& BallPicture(SceneObject& parent, int ballId, kit::Place place, float diameter) {
    constexpr std::string_view kPattern = "Classic";
    SceneObject& picture = kit::Node(parent, "Ball", place, Vec2(diameter));
    AddBallDisc(picture, kPattern, diameter / 2, BallMaterial(kPattern, BallHue(ballId), ballId));
    return picture;
}

}  // namespace yard
