/*
 * Builds the ball game's merge effects and marker rings ahead of play and hands them to
 * BallEffectMgr. Each row of kCombos becomes a pool of hidden copies, with bursts that grow along
 * the table and, from the second row on, a word of praise. The manager gets the pools in that
 * order, an empty parent named Playing, and the markers under a root of their own.
 */
#include "content/ball/BallContent.h"
#include "content/ball/TubeLayout.h"
#include "content/kit/Kit.h"
#include "engine/render/effects/ParticleSystem.h"
#include "games/ball/BallEffect.h"
#include "games/ball/BallEffectMgr.h"

namespace yard {
namespace {

struct ComboLook {
    int copies;
    std::string_view praise;
    Color praiseColor;
};

// The place in the table is the strength, so the order sets the sizes, the particle counts and the
// pool names Combo1 to Combo5. The empty word in the first row means no praise.
constexpr ComboLook kCombos[] = {
    {12, {}, kWhite},          {6, "NICE!", kWhite},           {5, "GREAT!", Rgb(0x9ff06a)},
    {3, "SUPER!", kit::kGold}, {4, "AMAZING!", Rgb(0xff9ad9)},
};
constexpr int kMarkers = 10;

ParticleSystem& AddBurst(SceneObject& effect, int count, ParticleSettings settings) {
    // Bursts and shape are set here for every caller, so values given for them in `settings` are
    // lost.
    settings.bursts = {{count}};
    settings.shape = EmitShape::Circle;
    return AtDepth(BallDepth::Effect, effect.AddChild("Burst").Add<ParticleSystem>(std::move(settings)));
}

/// `strength` counts from 0 for a lone merge.
void BuildMergeEffect(SceneObject& root, int strength, const ComboLook& look) {
    // At strength 4 this is 1.72, which gives a ring of size 4.3, 30 drops and 16 sparks.
    const float size = 1 + 0.18f * float(strength);
    auto& effect = root.Add<BallEffect>();
    // Only the ring and the drops go into this list; the glow, the sparks and the word are left
    // out.
    effect.m_listEffects = {
        AddBurst(root, 1,
                 {.lifetime = 0.38f,
                  .speed = 0,
                  .size = 2.5f * size,
                  .sizeOverLife = {0.3f, 0.72f, 0.9f, 1},
                  .alphaOverLife = {1, 0.9f, 0},
                  .sprite = kit::Art("Ring")}),
        AddBurst(root, 14 + 4 * strength,
                 {.radius = 0.35f,
                  .lifetime = {0.4f, 0.75f},
                  .speed = {3, 7 * size},
                  .gravity = 8,
                  .drag = 3.5f,
                  .size = {0.14f, 0.34f},
                  .sizeOverLife = {1, 0.9f, 0}}),
    };
    AddBurst(root, 1,
             {.lifetime = 0.2f, .speed = 0, .size = 1.7f, .alphaOverLife = {0.9f, 0}, .sprite = kit::Art("Glow")});
    AddBurst(root, 4 + 3 * strength,
             {.radius = 0.4f,
              .lifetime = {0.35f, 0.7f},
              .speed = {2, 5 * size},
              .drag = 4,
              .spin = {-200, 200},
              .size = {0.3f, 0.55f},
              .sizeOverLife = {0.4f, 1, 0},
              .colors = {kWhite, Rgb(0xfff0a0)},
              .sprite = kit::Art("Spark")});
    if (look.praise.empty()) return;
    const float wordSize = 1.55f + 0.1f * float(strength);
    constexpr float kWordSwell = 1.1f;
    ParticleSystem& praise = AddBurst(root, 1,
                                      {.lifetime = 0.75f,
                                       .speed = 0,
                                       .gravity = -3,
                                       .size = wordSize,
                                       .sizeOverLife = {0.3f, kWordSwell, 1, 1, 1, 1, 1},
                                       .alphaOverLife = {1, 1, 1, 1, 0},
                                       .sprite = WordSprite(look.praise, look.praiseColor)});
    // Each word of a chain stands above the one before.
    AtDepth(BallDepth::Praise, praise).Object().SetLocalPosition(kUp * (0.35f + 0.45f * float(strength)));
    effect.m_praise = praise.Object();
    // Half the word at its widest moment: at strength 4 that is 1.95 * 1.1 / 2, about 1.07.
    effect.m_praiseHalfWidth = wordSize * kWordSwell / 2;
}

/// For a ball of radius 1.
void BuildMarker(SceneObject& root) {
    // 2.7 across against the ball's 2, so the sprite reaches 0.35 past it on each side.
    kit::Pulse(AddSprite(root, "Ring", kit::Art("Ring"), Vec2(2.7f), BallDepth::Effect).Object(), 0.08f, 0.35f);
}

}  // namespace

BallEffectMgr& AddBallEffects(SceneObject& scene) {
    SceneObject& root = scene.AddChild("Effects");
    auto& effects = root.Add<BallEffectMgr>();
    effects.m_effRoot = root.AddChild("Playing");
    for (int strength = 0; strength < std::ssize(kCombos); ++strength) {
        // `pool` refers to the scene object and not to the list's entry, so it stays valid while
        // m_poolRoot grows.
        SceneObject& pool = *effects.m_poolRoot.emplace_back(root.AddChild("Combo" + std::to_string(strength + 1)));
        for (int i = 0; i < kCombos[strength].copies; ++i) {
            BuildMergeEffect(kit::Hidden(pool.AddChild("Merge")), strength, kCombos[strength]);
        }
    }
    effects.m_autoMergeRoot = root.AddChild("Markers");
    for (int i = 0; i < kMarkers; ++i) BuildMarker(kit::Hidden(effects.m_autoMergeRoot->AddChild("Marker")));
    return effects;
}

}  // namespace yard
