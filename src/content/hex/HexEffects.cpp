/*
 * Builds the hexagon game's effects and registers them under the names in ConstData. Emit makes
 * every particle child, Wave and Sparks are its two common forms, and the builders combine them.
 * Many builders also add a component such as ComboEffect and store some of the emitters, trails or
 * sprites in its fields; only those are handed to it, and the rest keep the look given here. The
 * hammer and the revival also play a clip, and their particle delays are matched to its keys by
 * hand.
 */
#include "content/hex/HexContent.h"
#include "content/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/resources/Template.h"
#include "games/hex/ConstData.h"
#include "games/hex/effects/LevelTints.h"

namespace yard::hex {
namespace {

/// In front of the pieces.
constexpr Vec3 kAbove{0, 0.2f, -1.6f};

// The shape is overwritten here, so one set by a caller would be lost. Names may repeat under one
// root, as with two waves.
ParticleSystem& Emit(SceneObject& root, std::string name, ParticleSettings settings) {
    settings.shape = EmitShape::Circle;
    return root.AddChild(std::move(name), kAbove).Add<ParticleSystem>(settings);
}

/// One sprite that swells and fades.
ParticleSystem& Wave(SceneObject& root, std::string_view art, float size, float seconds, float delay = 0) {
    // A single particle with no speed stays centred, so only its size and alpha change. The size
    // steps shrink, from 0.35 to 0.75, 0.92 and 1, which makes it burst open and then settle.
    return Emit(root, "Wave",
                {.startDelay = delay,
                 .bursts = {{1}},
                 .lifetime = seconds,
                 .speed = 0,
                 .size = size,
                 .sizeOverLife = {0.35f, 0.75f, 0.92f, 1},
                 .alphaOverLife = {1, 0.8f, 0},
                 .sprite = kit::Art(art)});
}

// They start on a band 0.8 to 1.3 from the middle, and the slowest leave at 0.4 of `speed`, so the
// burst spreads instead of moving as one ring.
ParticleSystem& Sparks(SceneObject& root, std::string_view art, int count, float speed, float size, float delay = 0) {
    return Emit(root, "Sparks",
                {.startDelay = delay,
                 .bursts = {{count}},
                 .radius = {0.8f, 1.3f},
                 .lifetime = {0.45f, 0.8f},
                 .speed = {speed * 0.4f, speed},
                 .drag = 4,
                 .rotation = {0, 360},
                 .spin = {-200, 200},
                 .size = {size * 0.5f, size},
                 .sizeOverLife = {1, 1, 0},
                 .sprite = kit::Art(art)});
}

/// A piece flying apart.
void Shatter(HammerEffect& tint, int count, float delay = 0) {
    // Works on the object that already holds the component, so the component must be added first.
    // It also takes a PlaneBlockEffect, which lets the hammer, the block and the stage win share
    // it.
    SceneObject& root = tint.Object();
    tint.chessMateria = Material::Make("Lit");
    // Only the shards go into `rends`; the glow, ring and puffs below are not handed over. All
    // four take the same delay, so they go off together.
    tint.rends = {Emit(root, "Shards",
                       {.startDelay = delay,
                        .bursts = {{count}},
                        .radius = {0.2f, 1},
                        .lifetime = {0.7f, 1.2f},
                        .speed = {4, 13},
                        .gravity = 22,
                        .drag = 1,
                        .spin = {-500, 500},
                        .size = {0.35f, 0.9f},
                        .sizeOverLife = {1, 1, 1, 0},
                        .mesh = MeshBuilder().Prism(MeshBuilder::RegularPolygon(5, 0.6f), 0.5f, 0.1f).Build()})};
    Wave(root, "Glow", 8, 0.6f, delay);
    Wave(root, "Ring", 9, 0.45f, delay);
    Sparks(root, "Puff", 8, 5, 2.4f, delay);
}

void BuildMerge(SceneObject& root, int strength) {
    // Strength runs from 1 to 3 and scales size, number and speed. The main outline grows to 7.5,
    // 9.5 and 11.5, and the dots go from 15 to 20 to 25.
    const float scale = static_cast<float>(strength);
    auto& tint = root.Add<ComboEffect>();
    // Sets the list afresh, so the extras for stronger merges have to be pushed after it.
    tint.particle = {Wave(root, "Hex/Outline", 5.5f + 2 * scale, 0.5f),
                     Sparks(root, "Dot", 10 + 5 * strength, 10 + 4 * scale, 0.8f)};
    // A smaller outline 0.12 seconds behind the first, like an echo: 8 across at strength 2,
    // against 9.5.
    if (strength >= 2) tint.particle.push_back(Wave(root, "Hex/Outline", 4 + 2 * scale, 0.5f, 0.12f));
    if (strength >= 3) tint.particle.push_back(Sparks(root, "Confetti", 22, 26, 0.9f));
    // Left out of the list, as it has a fixed colour of its own.
    Sparks(root, "Spark", 4 + 4 * strength, 8 + 4 * scale, 1.5f).tint = Rgb(0xfff6c0);
}

void BuildDrop(SceneObject& root) {
    // Changes only the alpha and leaves the colour as it was.
    Wave(root, "Hex/Outline", 4.8f, 0.3f).tint.a = 0.85f;
    Sparks(root, "Dot", 7, 6, 0.45f);
}

void BuildAim(SceneObject& root) {
    SceneObject& sight = root.AddChild("Sight", kAbove);
    sight.Add<SpriteRenderer>(kit::Art("2048Ball/Art/Reticle"), Vec2(3.4f));
    // Pulse passes the sight on to Spin, so both act on the one object.
    kit::Spin(kit::Pulse(sight, 0.1f, 0.5f), 120);
}

void BuildHammer(SceneObject& root) {
    // The moment of impact, shared with the game's constants. The swing and the shards are both
    // timed from it. The first keys of the swing are fixed, the last at 0.8, so the blow must come
    // later than 0.94 for the wind-up key, 0.14 before it, to stay in order.
    constexpr float kBlow = ConstData::kHammerSwingSeconds;
    // It turns about the end of its handle, which lies to the right of the piece.
    MeshBuilder hammer;
    hammer.Capsule(0.3f, 4.6f, {.at = {-2.1f, 0, 0}, .euler = {0, 0, 90}, .color = kit::kWood})
        .Capsule(0.38f, 1.6f, {.at = {-0.5f, 0, 0}, .euler = {0, 0, 90}, .color = kit::kTeal})
        .Cylinder(0.9f, 2.2f, {.at = {-4, 0, 0}, .color = kit::kCoral});
    for (const float end : {-1.15f, 1.15f}) {
        hammer.Sphere(1.02f, {.at = {-4, end, 0}, .scale = {1, 0.42f, 1}, .color = kit::kGold});
    }
    // Places the pivot. At the blow's 10 degrees the middle of the head, 4 to the left of the
    // pivot, comes to about (-0.24, 1.1), so its lower end strikes the piece.
    root.AddChild("Hammer", {3.7f, 1.8f, -3}).Add<MeshRenderer>(hammer.Build());

    auto swing = std::make_shared<Clip>(kBlow + 0.7f);
    const auto turned = [](float degrees) { return Vec3(0, 0, degrees); };
    // Two light taps at 0.4 and 0.8, a wide wind-up to -85 degrees, then the blow in 0.14 seconds
    // and a small rebound. The scale starts and ends at 0.001 rather than 0, which would leave a
    // transform without an inverse.
    swing
        ->Euler("Hammer", {{0, turned(-30)},
                           {0.4f, turned(-4)},
                           {0.6f, turned(-28)},
                           {0.8f, turned(-4)},
                           {kBlow - 0.14f, turned(-85), Ease::OutCubic},
                           {kBlow, turned(10), Ease::InQuad},
                           {kBlow + 0.3f, turned(-25), Ease::OutQuad}})
        .Scale("Hammer", {{0, Vec3(0.001f)},
                          {0.25f, Vec3(1), Ease::OutBack},
                          {kBlow + 0.4f, Vec3(1)},
                          {kBlow + 0.7f, Vec3(0.001f), Ease::InBack}});
    root.Add<Animator>().AddState("swing", swing);
    // Delayed by the blow, so the piece flies apart as the hammer lands.
    Shatter(root.Add<HammerEffect>(), 18, kBlow);
}

void BuildRevive(SceneObject& root) {
    auto& tint = root.Add<ReviveEffect>();
    tint.render = root.AddChild("Halo", kAbove).Add<SpriteRenderer>(kit::Art("Hex/Outline"), Vec2(3.4f));
    tint.render->SetMaterial(Material::Make("Tinted"));
    auto tighten = std::make_shared<Clip>(1.2f);
    // The halo snaps in from 1.8, swells a little until 0.9 seconds, then shrinks to almost
    // nothing by 1.2.
    tighten->Scale("Halo", {{0, Vec3(1.8f)}, {0.3f, Vec3(1), Ease::OutBack}, {0.9f, Vec3(1.1f)}, {1.2f, Vec3(0.001f)}});
    root.Add<Animator>().AddState("tighten", tighten);
    // The dots wait 0.95 seconds, until the halo has begun to collapse, while the sparks go off at
    // once. The glow below starts at 0.75 to lead into the dots.
    tint.particles = {Sparks(root, "Dot", 12, 11, 0.9f, 0.95f), Sparks(root, "Spark", 5, 3, 1.2f)};
    Wave(root, "Glow", 6, 0.6f, 0.75f);
}

// Sets no colour; the callers store the trail in their component.
TrailRenderer& Streak(SceneObject& root, float width) {
    auto& trail = root.AddChild("Streak", kAbove).Add<TrailRenderer>();
    trail.width = width;
    trail.lifetime = 0.35f;
    return trail;
}

void BuildMergeStreak(SceneObject& root) {
    auto& tint = root.Add<ComboRenderEffect>();
    tint.lineRender = Streak(root, 1);
    // Emits for 0.45 seconds, about 16 motes. They stay behind in world space while the root
    // travels, and shrink to nothing.
    tint.particle = Emit(root, "Motes",
                         {.duration = 0.45f,
                          .rate = 36,
                          .radius = {0, 0.5f},
                          .isInWorldSpace = true,
                          .lifetime = 0.35f,
                          .size = {0.7f, 1.3f},
                          .sizeOverLife = {1, 0},
                          .sprite = kit::Art("Spark")});
}

void BuildTargetLanding(SceneObject& root) {
    Wave(root, "Hex/Outline", 10, 0.55f).tint = kit::kGold;
    Sparks(root, "Spark", 18, 18, 1.6f).tint = Rgb(0xfff0a0);
}

void BuildStageWin(SceneObject& root) {
    Shatter(root.Add<PlaneBlockEffect>(), 30);
    // 70 pieces at once and 50 more after 0.4 seconds, on top of the shards.
    Emit(root, "Confetti",
         {.bursts = {{70}, {50, 0.4f}},
          .lifetime = {1.8f, 2.6f},
          .speed = {6, 30},
          .gravity = 20,
          .drag = 2,
          .rotation = {0, 360},
          .spin = {-400, 400},
          .size = {0.6f, 1.1f},
          .sizeOverLife = {1, 1, 1, 1, 0},
          .colors = {kit::kCoral, kit::kGold, kit::kTeal, kit::kViolet, kit::kLeaf, kWhite},
          .sprite = kit::Art("Confetti")});
}

}  // namespace

void RegisterEffects() {
    using namespace ConstData;
    RegisterTemplate(ChessComboEftOne, [](SceneObject& root) { BuildMerge(root, 1); });
    RegisterTemplate(ChessComboEftTwo, [](SceneObject& root) { BuildMerge(root, 2); });
    RegisterTemplate(ChessComboEftThree, [](SceneObject& root) { BuildMerge(root, 3); });
    RegisterTemplate(ChessDropEft, BuildDrop);
    RegisterTemplate(PlaneAimEft, BuildAim);
    RegisterTemplate(HexHammerEft, BuildHammer);
    RegisterTemplate(PlaneBlockEft, [](SceneObject& root) { Shatter(root.Add<PlaneBlockEffect>(), 16); });
    RegisterTemplate(ReviveEft, BuildRevive);
    RegisterTemplate(ComboRenderEft, BuildMergeStreak);
    RegisterTemplate(AimChessAppearEft, BuildTargetLanding);
    RegisterTemplate(AimChessStartAppearEft, [](SceneObject& root) {
        root.Add<AimChessStartEffect>().lineRender = Streak(root, 2.4f);
        // Must follow the line above, as it finds the streak by the name Streak gave it. It
        // replaces the usual place at kAbove.
        root.Find("Streak")->SetLocalPosition(kForward);
    });
    RegisterTemplate(GameWinEft, BuildStageWin);
}

}  // namespace yard::hex
