/*
 * Emits particles from bursts and a steady rate, moves them, and draws them as sprites or meshes.
 * Running systems with work enlist in one shared Live, which steps them in the frame's effects
 * phase: first the motion, then the cycle, then the decision whether to stay enlisted. A system
 * drops out once it neither emits nor holds particles, and Play, Emit or OnEnable brings it back.
 * Particles are kept in the object's space and converted in Draw, unless the settings choose the
 * world's space, where Emit converts them once at birth.
 */
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/StockSprites.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Application.h"
#include "engine/system/Random.h"
#include "engine/system/Service.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

// The floor for lifetimes and cycles. It keeps Age() / startLifetime from dividing by zero, and
// bounds the loop in _RunCycle: a step of 0.1 seconds passes through about ten cycles at most.
constexpr float kShortestTime = 0.01f;
/// Real time is not capped by the application, and a stall must not become a flood of particles.
constexpr float kLongestStep = 0.1f;

float Pick(RandomSource& random, Between range) {
    return random.Float(range.min, range.max);
}

/// Where a particle starts and which way it leaves, in the emitter's space.
Ray PickStart(RandomSource& random, const ParticleSettings& settings) {
    const float angle = random.Float(0, 2 * kPi);
    const Vec3 level(std::cos(angle), 0, std::sin(angle));
    const float radius = Pick(random, settings.radius);
    const auto outwards = [radius](Vec3 direction) { return Ray{direction * radius, direction}; };
    switch (settings.shape) {
        case EmitShape::Circle: return outwards({level.x, level.z, 0});
        case EmitShape::GroundCircle: return outwards(level);
        case EmitShape::Cone: {
            // The root spreads directions evenly over the cone instead of crowding them at its
            // axis: with 25 degrees, a draw of 0.25 tilts by 12.5, so a quarter of the particles
            // fill the inner half of the angle.
            const float tilt = glm::radians(settings.coneDegrees) * std::sqrt(random.Float());
            return {level * radius, kUp * std::cos(tilt) + level * std::sin(tilt)};
        }
        case EmitShape::Box:
            return {(Vec3{random.Float(), random.Float(), random.Float()} - 0.5f) * settings.boxSize, kUp};
        default: return outwards(random.OnUnitSphere());
    }
}

Particle MakeParticle(RandomSource& random, const ParticleSettings& settings) {
    const Ray start = PickStart(random, settings);
    const float lifetime = std::max(Pick(random, settings.lifetime), kShortestTime);
    const auto& colors = settings.colors;
    return {.position = start.origin,
            .velocity = start.direction * Pick(random, settings.speed),
            .startLifetime = lifetime,
            .remainingLifetime = lifetime,
            .size = Pick(random, settings.size),
            .rotation = Pick(random, settings.rotation),
            .spin = Pick(random, settings.spin),
            .axis = random.OnUnitSphere(),
            .color = colors.empty() ? kWhite : colors[random.Int(0, std::ssize(colors))]};
}

}  // namespace

/// The systems that have work to do, and a random source that leaves the game's own alone.
struct ParticleSystem::Live {
    // Steps the systems and drops the finished ones in a single walk. Nothing may be added to the
    // list meanwhile; an Emit from within _Step adds nothing, because m_isEnlisted stays true
    // until the step's last line.
    Live() {
        Application::Current().AddToFrame(FramePhase::Effects, [this] {
            std::erase_if(systems, [](const Ref<ParticleSystem>& system) {
                if (system) system->_Step();
                return !system || !system->m_isEnlisted;
            });
        });
    }

    std::vector<Ref<ParticleSystem>> systems;
    RandomSource random;
};

// The base is built before settings, so initial.mesh is read before initial is moved from. A mesh
// put into the settings later does not change the material.
ParticleSystem::ParticleSystem(ParticleSettings initial, MaterialPtr material)
    : Renderer(material ? std::move(material) : Material::Shared(initial.mesh ? "Lit" : "Tinted")),
      settings(std::move(initial)) {}

void ParticleSystem::Play(WithChildren children) {
    for (ParticleSystem* system : _Family(children)) system->_Start();
}

void ParticleSystem::Stop(WithChildren children) {
    for (ParticleSystem* system : _Family(children)) system->m_isEmitting = false;
}

void ParticleSystem::Clear(WithChildren children) {
    for (ParticleSystem* system : _Family(children)) system->m_particles.clear();
}

// A system waiting out its start delay counts as alive, since _Start sets m_isEmitting at once.
bool ParticleSystem::IsAlive(WithChildren children) {
    return std::ranges::any_of(_Family(children), [](const ParticleSystem* system) {
        return system->IsRunning() && (system->m_isEmitting || !system->m_particles.empty());
    });
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not kept for later.
    for (int i = 0; i < count && std::ssize(m_particles) < settings.maxParticles; ++i) {
        Particle& particle = m_particles.emplace_back(MakeParticle(Service<Live>().random, settings));
        if (!settings.isInWorldSpace) continue;
        particle.position = Object().LocalToWorld(particle.position);
        // The zero in w leaves out the object's position, so the velocity is turned and scaled but
        // not shifted.
        particle.velocity = Object().WorldMatrix() * Vec4(particle.velocity, 0);
    }
    _Enlist();
}

void ParticleSystem::Draw(Painter& painter) {
    if (m_particles.empty() || !SharedMaterial()) return;
    const Mat4 toWorld = settings.isInWorldSpace ? Mat4(1) : Object().WorldMatrix();
    const Quat facing =
        settings.liesFlat ? Object().Rotation() * AngleAxis(90, kRight) : painter.GetCamera().Object().Rotation();
    const SpritePtr sprite = settings.sprite ? settings.sprite : GetStockSprite(StockSprite::Dot);
    // Makes the sprite one unit wide and keeps its proportions: a rect of 64 by 32 gives a half
    // size of 0.5 by 0.25.
    const Vec2 half = sprite->rect.Size() / sprite->rect.Size().x / 2.0f;
    const float scale = _Scale();

    for (const Particle& particle : m_particles) {
        const float life = particle.Age() / particle.startLifetime;
        const float size = particle.size * Sample(settings.sizeOverLife, life) * scale;
        Color color = particle.color * Sample(settings.colorOverLife, life) * tint;
        color.a *= Sample(settings.alphaOverLife, life);
        if (settings.mesh) {
            const Mat4 matrix = Placement(toWorld * Vec4(particle.position, 1),
                                          AngleAxis(particle.rotation, particle.axis), Vec3(size));
            painter.DrawMesh(*settings.mesh, 0, *SharedMaterial(), matrix, color);
        } else {
            painter.Quad({-half, half}, sprite->Uv(), color, sprite->texture.get(), SharedMaterial().get(),
                         _SpriteMatrix(particle, toWorld, facing, size));
        }
    }
}

std::optional<Bounds> ParticleSystem::WorldBounds() const {
    return m_particles.empty() ? std::optional(Bounds()) : std::nullopt;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playsOnEnable) _Start();
    _Enlist();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_isEmitting = false;
    m_particles.clear();
}

std::vector<ParticleSystem*> ParticleSystem::_Family(WithChildren children) {
    return children == WithChildren::Yes ? Object().GetAllInChildren<ParticleSystem>() : std::vector{this};
}

// Particles from an earlier run stay. When the system is not running, the flag and the time are
// still set, but it is not enlisted.
void ParticleSystem::_Start() {
    if (m_isEmitting && settings.loops) return;
    m_isEmitting = true;
    m_time = -settings.startDelay;
    m_owedParticles = 0;
    _Enlist();
}

void ParticleSystem::_Enlist() {
    // The order of the test matters: a system that is not running leaves the flag alone and can
    // still enlist later. The flag also keeps a system from being listed twice.
    if (IsRunning() && !std::exchange(m_isEnlisted, true)) Service<Live>().systems.emplace_back(this);
}

void ParticleSystem::_Step() {
    if (IsRunning()) {
        const float delta = std::min(settings.usesRealTime ? Time::RealDelta() : Time::Delta(), kLongestStep);
        // Moving comes first, so particles born in this step are drawn where they started.
        _Move(delta);
        _RunCycle(delta);
    }
    m_isEnlisted = IsRunning() && (m_isEmitting || !m_particles.empty());
}

void ParticleSystem::_Move(float delta) {
    // In the object's space the world's down is turned back by the object's rotation, and the
    // scale is left to toWorld in Draw. With scale 2 and gravity 3, both spaces show a pull of 6.
    const Vec3 down = settings.isInWorldSpace ? -kUp * _Scale() : glm::conjugate(Object().Rotation()) * -kUp;
    // An exponential gives the same slowing for one long step as for two halves, and cannot
    // reverse the motion.
    const float keptSpeed = std::exp(-settings.drag * delta);
    for (Particle& particle : m_particles) {
        // Moved first, so that a velocity set from outside is followed exactly.
        particle.position += particle.velocity * delta;
        particle.velocity = (particle.velocity + down * settings.gravity * delta) * keptSpeed;
        particle.rotation += particle.spin * delta;
        particle.remainingLifetime -= delta;
    }
    // Erasing keeps the order of the rest, which Particles() promises as oldest first.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::_RunCycle(float delta) {
    const float duration = std::max(settings.duration, kShortestTime);
    // Splits a step at the end of a cycle. With duration 1, time 0.95 and a step of 0.1, the first
    // pass runs to 1 and a looping system spends the remaining 0.05 in the next cycle.
    while (m_isEmitting && delta > 0) {
        const float from = m_time;
        const bool endsCycle = from + delta >= duration;
        m_time = endsCycle ? duration : from + delta;
        for (const ParticleBurst& burst : settings.bursts) {
            // The start counts and the end does not, so a burst on the border of two steps fires
            // once. One set at the duration or later does not fire.
            if (burst.time >= from && burst.time < m_time) Emit(burst.count);
        }
        // Carries fractions over from step to step: a rate of 30 at 60 frames a second owes half a
        // particle a frame and emits one every second frame. Time before zero, the start delay,
        // earns nothing.
        m_owedParticles += settings.rate * std::max(m_time - std::max(from, 0.0f), 0.0f);
        const int due = static_cast<int>(m_owedParticles);
        m_owedParticles -= float(due);
        Emit(due);

        if (!endsCycle) return;
        delta -= duration - from;
        m_time = 0;
        m_isEmitting = settings.loops;
    }
}

float ParticleSystem::_Scale() const {
    return std::abs(Object().WorldScale().x);
}

Mat4 ParticleSystem::_SpriteMatrix(const Particle& particle, const Mat4& toWorld, Quat facing, float size) const {
    float degrees = particle.rotation;
    float length = size;
    if (settings.stretch > 0) {
        // The motion as the sprite's plane sees it; the part along the view is dropped. Motion
        // along x gives atan2(-1, 0), or -90 degrees, and the particle's own rotation is not used.
        const Vec2 seen = glm::conjugate(facing) * Vec3(toWorld * Vec4(particle.velocity, 0));
        degrees = glm::degrees(std::atan2(-seen.x, seen.y));
        length += glm::length(seen) * settings.stretch;
    }
    return Placement(toWorld * Vec4(particle.position, 1), facing * AngleAxis(degrees, kForward), {size, length, 1});
}

}  // namespace yard
