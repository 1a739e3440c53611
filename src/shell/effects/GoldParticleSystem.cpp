/*
 * Starts a coin burst on parts that OnWake keeps hidden. SetParticleSystem places the object,
 * loads, aims and starts the three streams, shows the flash and sets a timer that ends in
 * OnFinish. The streams steer their own coins; the timer only decides when onFinish is told.
 */
#include "shell/effects/GoldParticleSystem.h"

#include <algorithm>

#include "engine/render/effects/ParticleSystem.h"
#include "shell/AudioMgr.h"
#include "shell/effects/ParticleSystemFly.h"

namespace yard {
namespace {

constexpr float kDepthInFront = -200;
constexpr float kScatterSeconds = 0.5f;

}  // namespace

void GoldParticleSystem::OnWake() {
    for (const auto& stream : _Streams()) stream->Object().SetActive(false);
    m_particleSystem_bomb->Object().SetActive(false);
}

GoldParticleSystem& GoldParticleSystem::SetParticleSystem(const SceneObject* origin, const SceneObject& target,
                                                          int particleNum) {
    AudioMgr::instance().PlayGameAudio(AudioAssetName::Coin);
    if (origin) {
        Object().SetPosition(origin->Position());
        // Taking the origin's place also took its depth, so the local depth is set again
        // afterwards.
        Object().SetLocalPosition({Vec2(Object().LocalPosition()), kDepthInFront});
    }
    for (const auto& stream : _Streams()) SetParticleSystemFly(*stream, target, RealParticleNum(particleNum));
    m_particleSystem_bomb->Object().SetActive(true);
    m_particleSystem_bomb->Play();
    // A new burst drops the timer of the one before, so overlapping bursts report once, after the
    // last.
    if (m_finishCall) m_finishCall->Kill();
    // Coins fly on real time, so that a reward pays out also while time stands still under its window.
    m_finishCall =
        Tweens::Value(*this, 0.0f, 1.0f, duration, [](float) {}).UseRealTime().OnComplete([this] { OnFinish(); });
    return *this;
}

int GoldParticleSystem::RealParticleNum(int particleNum) {
    // Larger wishes are thinned to a tenth: 20 stays 20, 110 gives 100 / 10 + 10 = 20, and 710 or
    // more gives 80.
    return particleNum <= 20 ? particleNum : std::clamp((particleNum - 10) / 10 + 10, 10, 80);
}

void GoldParticleSystem::SetParticleSystemFly(ParticleSystemFly& stream, const SceneObject& target, int particleNum) {
    stream.SetParticleSystem(particleNum, kScatterSeconds);
    stream.SetTarget(target);
    stream.Play();
    stream.Object().SetActive(true);
}

void GoldParticleSystem::OnFinish() {
    // Emptied first, so the callback may set a new onFinish.
    if (const auto callback = std::exchange(onFinish, {})) callback();
}

}  // namespace yard
