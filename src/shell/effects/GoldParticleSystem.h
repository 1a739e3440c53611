// The coin burst: a flash, and three streams of coins that fly to a counter.
#pragma once

#include <array>
#include <functional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace yard {

class ParticleSystem;
class ParticleSystemFly;

class GoldParticleSystem : public Component {
public:
    /// With no `origin`, the burst starts where this object is.
    GoldParticleSystem& SetParticleSystem(const SceneObject* origin, const SceneObject& target, int particleNum);
    /// How many coins each stream shows for a wish of `particleNum`.
    static int RealParticleNum(int particleNum);
    static void SetParticleSystemFly(ParticleSystemFly& stream, const SceneObject& target, int particleNum);
    void OnFinish();

    float duration = 0.5f;
    Wired<ParticleSystemFly> m_particleSystemFly_01;
    Wired<ParticleSystemFly> m_particleSystemFly_02;
    Wired<ParticleSystemFly> m_particleSystemFly_03;
    Wired<ParticleSystem> m_particleSystem_bomb;
    /// Told once, `duration` after the last burst began.
    std::function<void()> onFinish;

private:
    // On waking, so that a burst asked for before the first frame is not hidden again.
    void OnWake() override;
    std::array<Ref<ParticleSystemFly>, 3> _Streams() const {
        return {m_particleSystemFly_01, m_particleSystemFly_02, m_particleSystemFly_03};
    }

    Ref<Tween> m_finishCall;
};

}  // namespace yard
