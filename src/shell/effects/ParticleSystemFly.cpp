/*
 * Steers by rewriting velocities: Play raises the flag, and from then on OnFrame aims each
 * particle older than m_explosionTime at the target. Younger ones keep the velocity the system
 * gave them, which is the scatter.
 */
#include "shell/effects/ParticleSystemFly.h"

#include <algorithm>

#include "engine/render/effects/ParticleSystem.h"
#include "engine/system/Time.h"

namespace yard {

ParticleSystem* ParticleSystemFly::_System() const {
    return Object().Get<ParticleSystem>();
}

void ParticleSystemFly::SetParticleSystem(int particleNum, float explosionTime) {
    if (ParticleSystem* system = _System()) system->settings.maxParticles = particleNum;
    m_explosionTime = explosionTime;
}

void ParticleSystemFly::SetTarget(const SceneObject& target) {
    // The depth stays that of this object, so only x and y come from the target.
    targetPosition = {Vec2(target.Position()), Object().Position().z};
}

void ParticleSystemFly::Play() {
    m_playFlag = true;
    if (ParticleSystem* system = _System()) system->Play();
}

void ParticleSystemFly::OnFrame() {
    ParticleSystem* system = m_playFlag ? _System() : nullptr;
    if (!system) return;
    // The goal must be in the same space as the particle positions.
    const Vec3 goal = system->settings.isInWorldSpace ? targetPosition : Object().WorldToLocal(targetPosition);
    for (Particle& particle : system->Particles()) {
        if (particle.Age() <= m_explosionTime) continue;
        // Six units away with 0.5 seconds left gives 12 units a second. The physics step as least
        // divisor keeps the speed finite at the end of life.
        particle.velocity = (goal - particle.position) / std::max(particle.remainingLifetime, Time::PhysicsStep());
    }
}

}  // namespace yard
