/*
 * Builds the building site's particle and trail effects and registers each one under a template
 * name. Dust and Sparkles only return settings, so a builder can still alter them before
 * AddParticles turns them into a child of the effect's root; AddTrail does the same job for
 * ribbons. RegisterSiteEffects hands the builders over as functions, each of which gets the root
 * it must fill. The builders share nothing but the colours at the top. Effects that set `loops` go
 * on emitting, while the others are single shots.
 */
#include "building/data/BuildingDefine.h"
#include "content/building/world/WorldContent.h"
#include "content/kit/Pictures.h"
#include "engine/render/StockSprites.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

constexpr Color kDust = Rgb(0xfff6e4);
constexpr Color kSpark = Rgb(0xffe45c);
constexpr Color kHaste = Rgb(0x4fe8ff);
// The fireworks give each colour a place of its own, and the confetti mixes them all.
constexpr std::array kPartyColors{Rgb(0xff4f5e), Rgb(0xffd21f), Rgb(0x2fe0c8),
                                  Rgb(0x4d9bff), Rgb(0xc06bff), Rgb(0xff8fc7)};

// Gives back the child rather than its particle system, so that a caller can turn the emitter, as
// the jet flame and the confetti do.
SceneObject& AddParticles(SceneObject& root, ParticleSettings settings, Vec3 at = Vec3(0)) {
    return root.AddChild("Particles", at).Add<ParticleSystem>(std::move(settings)).Object();
}

/// A ring of puffs, `size` across each.
ParticleSettings Dust(int puffs, float size, float seconds) {
    // Radius and speed follow `size`, and lifetimes follow `seconds`, so small puffs keep the look
    // of large ones. Dust(5, 0.42, 0.55) makes a ring of radius 0.21 whose puffs leave at 1.26 to
    // 2.52 and live 0.33 to 0.55 seconds. The negative gravity lets them drift up.
    return {.duration = seconds,
            .bursts = {{puffs}},
            .shape = EmitShape::GroundCircle,
            .radius = size / 2,
            .lifetime = {seconds * 0.6f, seconds},
            .speed = {size * 3, size * 6},
            .gravity = -0.8f,
            .drag = 5,
            .rotation = {0, 360},
            .size = {size * 0.7f, size},
            .sizeOverLife = {0.5f, 1, 1.1f},
            .colors = {kDust},
            .alphaOverLife = {0.9f, 0.7f, 0},
            .sprite = kit::Art("Puff")};
}

// Slower and shorter-lived sparkles are mixed in by ranges: Sparkles(3, 2.2, 0.6) gives speeds of
// 1.1 to 2.2 and lives of 0.36 to 0.6 seconds. A count of 0 leaves the burst empty, for callers
// that set a rate instead.
ParticleSettings Sparkles(int count, float speed, float seconds) {
    return {.duration = seconds,
            .bursts = {{count}},
            .radius = 0.2f,
            .lifetime = {seconds * 0.6f, seconds},
            .speed = {speed / 2, speed},
            .drag = 3,
            .spin = {-120, 120},
            .size = {0.25f, 0.45f},
            .sizeOverLife = {0.3f, 1, 0.7f, 0},
            .colors = {kSpark, kWhite},
            .sprite = GetStockSprite(StockSprite::Sparkle)};
}

void BuildBrickLaid(SceneObject& root) {
    AddParticles(root, Dust(5, 0.42f, 0.55f));
    AddParticles(root, Sparkles(3, 2.2f, 0.6f), {0, 0.2f, 0});
}

void AddTrail(SceneObject& root, Vec3 at, float width, float seconds, Color head, Color tail) {
    auto& trail = root.AddChild("Trail", at).Add<TrailRenderer>();
    trail.width = width;
    trail.lifetime = seconds;
    // The last stop has no alpha left, so the ribbon fades out instead of ending in a hard edge.
    trail.colorAlong = {head, WithAlpha(tail, 0.6f), WithAlpha(tail, 0)};
}

void BuildJetFlame(SceneObject& root) {
    // Shared by the ribbon and the flame, so that both leave from one point.
    const Vec3 nozzle(0, 0.3f, -0.12f);
    AddTrail(root, nozzle, 0.16f, 0.35f, kWhite, Rgb(0xbfeaff));
    // Half a turn about x would point the cone exactly opposite to its rest direction; the other
    // 20 of the 200 degrees tip it. At 28 a second and about 0.25 seconds of life, some 7 flames
    // are alive at once.
    AddParticles(root,
                 {.loops = true,
                  .rate = 28,
                  .shape = EmitShape::Cone,
                  .coneDegrees = 12,
                  .lifetime = {0.2f, 0.3f},
                  .speed = {1.4f, 2},
                  .size = 0.2f,
                  .sizeOverLife = {1, 0.8f, 0.2f},
                  .colorOverLife = {Rgb(0xfff6b0), Rgb(0xffb02e), Rgb(0xff5a2e, 0.4f)}},
                 nozzle)
        .SetLocalEuler({200, 0, 0});
}

void BuildHeroTrail(SceneObject& root) {
    const Vec3 waist(0, 0.5f, 0);
    AddTrail(root, waist, 0.6f, 0.5f, kWhite, kSpark);
    // No burst, only the look of the sparkles; the rate set below does the emitting.
    ParticleSettings stars = Sparkles(0, 1, 0.7f);
    // In world space the stars stay where they were born while the root moves on, which is what
    // strews them along the path.
    stars.loops = stars.isInWorldSpace = true;
    stars.rate = 30;
    AddParticles(root, stars, waist);
}

void BuildHaste(SceneObject& root) {
    // Thin streaks over a flat box, about 9 alive at a time (20 a second for 0.45 seconds).
    AddParticles(root, {.loops = true,
                        .rate = 20,
                        .shape = EmitShape::Box,
                        .boxSize = {0.75f, 0.2f, 0.75f},
                        .lifetime = 0.45f,
                        .speed = {1.4f, 2},
                        .size = 0.09f,
                        .colors = {kWhite, kHaste},
                        .alphaOverLife = {1, 1, 0},
                        .stretch = 0.12f});
    // Rings on the ground that swell in place, as their speed is 0. At 3 a second and half a
    // second of life, one is often still fading when the next begins. The small lift keeps them
    // off the root's own level.
    AddParticles(root,
                 {.loops = true,
                  .rate = 3,
                  .lifetime = 0.5f,
                  .speed = 0,
                  .size = 1.3f,
                  .sizeOverLife = {0.4f, 1},
                  .colors = {kHaste},
                  .alphaOverLife = {1, 1, 0},
                  .liesFlat = true,
                  .sprite = GetStockSprite(StockSprite::Ring)},
                 {0, 0.04f, 0});
}

void BuildFireworks(SceneObject& root) {
    // One round of all the colours. Each system loops at this length and starts a sixth of it
    // after the one before, so the delays run 0, 0.35, 0.7 and so on to 1.75, and a burst goes off
    // every 0.35 seconds without end.
    constexpr float kRound = 2.1f;
    // Read with the same index as kPartyColors, so a colour added there needs a place here.
    constexpr Vec3 kPlaces[] = {{-2.2f, -0.6f, 0},  {2, -0.2f, 1},     {0, 0.6f, -1},
                                {-1, -1.4f, -2.6f}, {2.6f, -1.6f, -1}, {-0.6f, 0, 2.4f}};
    for (std::size_t i = 0; i < kPartyColors.size(); ++i) {
        AddParticles(root,
                     {.duration = kRound,
                      .startDelay = kRound * i / kPartyColors.size(),
                      .loops = true,
                      .bursts = {{44}},
                      .lifetime = {0.9f, 1.3f},
                      .speed = {4.4f, 5},
                      .gravity = 1.2f,
                      .drag = 3.2f,
                      .size = 0.16f,
                      .sizeOverLife = {1, 1, 0.9f, 0},
                      .colors = {kPartyColors[i], kPartyColors[i], kWhite},
                      .stretch = 0.14f},
                     kPlaces[i]);
    }
}

/// Hangs just under the lower edge of the view, and shoots up into it from both corners.
void BuildConfetti(SceneObject& root) {
    // One sign sets both the corner and the lean, which makes the jets mirror each other: x -2.2
    // with -16 degrees, and 2.2 with 16. The shortest life, 2.2 seconds, outlasts the 2 second
    // loop, so a new burst starts before the last has gone.
    for (const float side : {-1, 1}) {
        AddParticles(root,
                     {.duration = 2,
                      .loops = true,
                      .bursts = {{36}},
                      .shape = EmitShape::Cone,
                      .coneDegrees = 18,
                      .lifetime = {2.2f, 3.2f},
                      .speed = {9, 22},
                      .gravity = 3,
                      .drag = 2.2f,
                      .rotation = {0, 360},
                      .spin = {-400, 400},
                      .size = {0.1f, 0.17f},
                      .colors = {kPartyColors.begin(), kPartyColors.end()},
                      .alphaOverLife = {1, 1, 1, 1, 0},
                      .sprite = GetStockSprite(StockSprite::Confetti)},
                     {side * 2.2f, 0, 0})
            .SetLocalEuler({0, 0, side * 16});
    }
}

void BuildCoinFountain(SceneObject& root) {
    AddParticles(root, Sparkles(8, 3, 0.9f), {0, 0.3f, 0});
    // Without `loops` this stops after 1.6 seconds, which at 7 a second is about 11 coins.
    AddParticles(root, {.duration = 1.6f,
                        .rate = 7,
                        .shape = EmitShape::Cone,
                        .coneDegrees = 20,
                        .lifetime = 1.1f,
                        .speed = {4, 5.5f},
                        .gravity = 8,
                        .spin = {-200, 200},
                        .size = {0.36f, 0.48f},
                        .sizeOverLife = {0.4f, 1, 1, 1, 0},
                        .sprite = kit::Art("Coin")});
}

}  // namespace

void RegisterSiteEffects() {
    using namespace BuildingDefine;
    RegisterTemplate(dropBrikeGfx, BuildBrickLaid);
    // The same dust in smaller doses: three puffs here, and a single one for a step.
    RegisterTemplate(dropBrikeSmokeGfx, [](SceneObject& root) { AddParticles(root, Dust(3, 0.26f, 0.45f)); });
    RegisterTemplate(workerStepGfx, [](SceneObject& root) { AddParticles(root, Dust(1, 0.17f, 0.45f)); });
    RegisterTemplate(workerTrail, BuildJetFlame);
    RegisterTemplate(supermanTrail, BuildHeroTrail);
    RegisterTemplate("building/gfx/worker_speed_buff_01", BuildHaste);
    RegisterTemplate(celebrateGfx1, BuildFireworks);
    RegisterTemplate(celebrateGfx2, BuildConfetti);
    RegisterTemplate(earningLevelUpGfx, BuildCoinFountain);
}

}  // namespace yard
