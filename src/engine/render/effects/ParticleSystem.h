// Emits, moves and draws particles. One that has none and emits none costs nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSettings.h"

namespace yard {

/// Position and velocity are in the world's space or the object's, as the settings say.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float startLifetime = 1;
    float remainingLifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    /// What a mesh particle turns about.
    Vec3 axis{kForward};
    Color color{kWhite};

    float Age() const { return startLifetime - remainingLifetime; }
};

/// Whether a call also reaches the systems on the object's active descendants.
enum class WithChildren { No, Yes };

class ParticleSystem : public Renderer {
public:
    /// Without a material, sprites wear the shared "Tinted" and meshes the shared "Lit".
    explicit ParticleSystem(ParticleSettings initial = {}, MaterialPtr material = nullptr);

    /// Starts the cycle over; a looping system that is emitting just goes on. An inactive one starts when activated.
    void Play(WithChildren children = WithChildren::Yes);
    /// Ends the emission and lets the particles live out their lives.
    void Stop(WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);
    /// Emitting, or with particles left.
    bool IsAlive(WithChildren children = WithChildren::Yes);
    bool IsEmitting() const { return m_isEmitting; }
    /// Adds particles now, whatever the cycle is doing.
    void Emit(int count);
    /// The live particles, oldest first; they may be steered.
    std::span<Particle> Particles() { return m_particles; }

    void Draw(Painter& painter) override;
    std::optional<Bounds> WorldBounds() const override;

    ParticleSettings settings;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Live;

    std::vector<ParticleSystem*> _Family(WithChildren children);
    void _Start();
    void _Enlist();
    void _Step();
    void _Move(float delta);
    void _RunCycle(float delta);
    float _Scale() const;
    Mat4 _SpriteMatrix(const Particle& particle, const Mat4& toWorld, Quat facing, float size) const;

    std::vector<Particle> m_particles;
    /// Seconds into the cycle; negative during the start delay.
    float m_time = 0;
    float m_owedParticles = 0;
    bool m_isEmitting = false;
    bool m_isEnlisted = false;
};

}  // namespace yard
