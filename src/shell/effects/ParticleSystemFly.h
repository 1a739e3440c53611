// Lets the particles of the system on its object scatter, then steers each to reach a target as it dies.
#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class ParticleSystem;

class ParticleSystemFly : public Component {
public:
    void SetParticleSystem(int particleNum, float explosionTime);
    void SetTarget(const SceneObject& target);
    void Play();

private:
    void OnFrame() override;
    ParticleSystem* _System() const;

    float m_explosionTime = 0.4f;
    Vec3 targetPosition{0};
    bool m_playFlag = false;
};

}  // namespace yard
