/*
 * Builds the particle bursts for merges, target hits and blasts, and registers them as templates.
 * Each effect starts with Facing, which prepares the root and returns a tilted child, and then
 * layers Wave and Sparks on that child; both go through Emit. Merges come in three strengths that
 * share one builder.
 */
#include <fmt/format.h>

#include "content/billiards/BilliardsContent.h"
#include "content/kit/Kit.h"
#include "core/scenepools/ObjectCachePool.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/resources/Template.h"
#include "games/billiards/BilliardConfig.h"

namespace yard::billiards {
namespace {

/// Turned to face the camera, and lifted off the felt.
constexpr Vec3 kFacing{70.7f, 0, 0};
constexpr Vec3 kLift{0, 0.8f, 0};
constexpr int kMergeStrengths = 3;

// The tilt and lift sit on the child, so the root's own position and rotation stay free for
// whoever places the effect. ObjectCache goes on the root, the object the template yields.
SceneObject& Facing(SceneObject& root) {
    root.Add<ObjectCache>();
    SceneObject& burst = root.AddChild("Burst", kLift);
    burst.SetLocalEuler(kFacing);
    return burst;
}

// Overrides whatever shape the settings carry. Returns the system so that Wave can tint it
// afterwards.
ParticleSystem& Emit(SceneObject& burst, std::string name, ParticleSettings settings) {
    settings.shape = EmitShape::Circle;
    return burst.AddChild(std::move(name)).Add<ParticleSystem>(settings);
}

// One motionless particle that swells from 0.3 of its size to the whole while it fades out.
void Wave(SceneObject& burst, std::string_view art, float size, float seconds, Color tint, float delay = 0) {
    Emit(burst, "Wave",
         {.startDelay = delay,
          .bursts = {{1}},
          .lifetime = seconds,
          .speed = 0,
          .size = size,
          .sizeOverLife = {0.3f, 0.8f, 1},
          .alphaOverLife = {1, 0.7f, 0},
          .sprite = kit::Art(art)})
        .tint = tint;
}

// The speed and size given are upper bounds; particles vary down to 40 percent of the speed and
// half the size.
void Sparks(SceneObject& burst, std::string_view art, int count, float speed, float size, float gravity = 0) {
    Emit(burst, "Sparks",
         {.bursts = {{count}},
          .radius = {0.3f, 0.7f},
          .lifetime = {0.45f, 0.9f},
          .speed = {speed * 0.4f, speed},
          .gravity = gravity,
          .drag = 3,
          .rotation = {0, 360},
          .spin = {-300, 300},
          .size = {size * 0.5f, size},
          .sizeOverLife = {1, 1, 0},
          .sprite = kit::Art(art)});
}

// Strength adds both amount and kinds. At 1 there are a ring of 3.4 and 10 sparks; at 3 the ring
// is 5, with 18 sparks, 10 stars and 18 pieces of confetti.
void BuildMerge(SceneObject& root, int strength) {
    SceneObject& burst = Facing(root);
    const float scale = static_cast<float>(strength);
    Wave(burst, "Ring", 2.6f + 0.8f * scale, 0.45f, kWhite);
    Wave(burst, "Glow", 3 + scale, 0.4f, Rgb(0xfff3b0));
    Sparks(burst, "Spark", 6 + 4 * strength, 6 + 2 * scale, 0.7f);
    if (strength >= 2) Sparks(burst, "Star", 4 + 2 * strength, 5 + scale, 0.6f, 6);
    if (strength >= 3) Sparks(burst, "Confetti", 18, 9, 0.55f, 8);
}

void BuildTargetHit(SceneObject& root) {
    SceneObject& burst = Facing(root);
    Wave(burst, "Rays", 9, 1.2f, Rgb(0xffe680));
    Wave(burst, "Ring", 7, 0.6f, kWhite);
    // A smaller ring that follows the first after 0.15 seconds, as an echo.
    Wave(burst, "Ring", 5, 0.6f, Rgb(0xfff3b0), 0.15f);
    Sparks(burst, "Confetti", 40, 14, 0.7f, 10);
    Sparks(burst, "Star", 14, 10, 0.8f, 6);
}

void BuildBlast(SceneObject& root) {
    SceneObject& burst = Facing(root);
    Wave(burst, "Glow", 7, 0.5f, Rgb(0xffb347));
    Wave(burst, "Ring", 6.5f, 0.5f, Rgb(0xffe0a0));
    Sparks(burst, "Puff", 12, 8, 1.6f);
    Sparks(burst, "Spark", 18, 14, 0.8f);
}

}  // namespace

void RegisterEffects() {
    for (int strength = 1; strength <= kMergeStrengths; ++strength) {
        RegisterTemplate(fmt::format(fmt::runtime(BilliardConfig::mergeParResPath), strength),
                         [strength](SceneObject& root) { BuildMerge(root, strength); });
    }
    RegisterTemplate(BilliardConfig::targetParResPath, BuildTargetHit);
    RegisterTemplate(BilliardConfig::bombParResPath, BuildBlast);
}

}  // namespace yard::billiards
