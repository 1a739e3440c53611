/*
 * Assembles the coin effect from a flash of sparks and three streams of coins under one node, and
 * answers the component that holds them all. None of the four particle systems plays on being
 * enabled, so the effect waits until it is started. All of them run on real time, so they keep
 * moving while game time is stopped.
 */
#include "content/kit/Kit.h"
#include "content/shell/ShellContent.h"
#include "engine/render/effects/ParticleSystem.h"
#include "shell/effects/GoldParticleSystem.h"
#include "shell/effects/ParticleSystemFly.h"

namespace yard {
namespace {

ParticleSystemFly& CoinStream(SceneObject& parent, Between speed, float size) {
    SceneObject& stream = parent.AddChild("Stream");
    stream.Add<ParticleSystem>(ParticleSettings{
        .playsOnEnable = false,
        .usesRealTime = true,
        .bursts = {{80}},
        .shape = EmitShape::Circle,
        .lifetime = {0.8f, 1.15f},
        .speed = speed,
        .drag = 4,
        .rotation = {-25, 25},
        .spin = {-120, 120},
        .size = size,
        .sizeOverLife = {0.5f, 1, 1, 1, 1, 0.75f},
        .sprite = kit::Art("Coin"),
    });
    return stream.Add<ParticleSystemFly>();
}

}  // namespace

GoldParticleSystem& CoinBurst(SceneObject& parent, kit::Place place) {
    SceneObject& root = kit::Node(parent, "CoinBurst", place);
    auto& burst = root.Add<GoldParticleSystem>();
    // Equal to the longest lifetime of a coin in CoinStream; the flash is gone after 0.55 s at
    // most.
    burst.duration = 1.15f;
    burst.m_particleSystem_bomb = root.AddChild("Flash").Add<ParticleSystem>(ParticleSettings{
        .playsOnEnable = false,
        .usesRealTime = true,
        .bursts = {{16}},
        .shape = EmitShape::Circle,
        .lifetime = {0.3f, 0.55f},
        .speed = {500, 1100},
        .drag = 4,
        .size = {40, 80},
        .sizeOverLife = {1, 1, 0},
        .colors = {kit::kGold, kWhite},
        .sprite = kit::Art("Spark"),
    });
    // The faster a stream, the smaller its coins: small ones scatter wide, while large ones stay
    // near the middle.
    burst.m_particleSystemFly_01 = CoinStream(root, {700, 1000}, 48);
    burst.m_particleSystemFly_02 = CoinStream(root, {400, 750}, 58);
    burst.m_particleSystemFly_03 = CoinStream(root, {100, 450}, 68);
    return burst;
}

}  // namespace yard
