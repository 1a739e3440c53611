// What a particle system emits, and how the particles move and look. Lengths scale with the system's object.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/effects/Ramp.h"

namespace yard {

/// A value drawn for each particle: `2` or `{1, 3}`.
struct Between {
    constexpr Between(float value = 0) : min(value), max(value) {}
    constexpr Between(float from, float to) : min(from), max(to) {}

    float min;
    float max;
};

enum class EmitShape {
    /// Outwards in every direction.
    Sphere,
    /// Outwards in x and y, for effects seen from the front.
    Circle,
    /// Outwards in x and z, for effects on the ground.
    GroundCircle,
    /// Along y, within `coneDegrees` of it.
    Cone,
    /// Along y, from anywhere in `boxSize`.
    Box,
};

struct ParticleBurst {
    int count = 0;
    /// Seconds into the cycle.
    float time = 0;
};

struct ParticleSettings {
    // When.
    float duration = 1;
    float startDelay = 0;
    bool loops = false;
    bool playsOnEnable = true;
    bool usesRealTime = false;
    std::vector<ParticleBurst> bursts;
    /// Particles a second.
    float rate = 0;
    int maxParticles = 500;

    // Where.
    EmitShape shape = EmitShape::Sphere;
    /// How far from the centre a particle starts.
    Between radius = 0;
    float coneDegrees = 25;
    Vec3 boxSize{1};
    /// True leaves the particles behind when the object moves.
    bool isInWorldSpace = false;

    // Motion.
    Between lifetime = 1;
    Between speed = 1;
    /// Downwards in the world; negative rises.
    float gravity = 0;
    /// The speed falls to about a third in 1 / `drag` seconds.
    float drag = 0;
    /// Degrees, and degrees a second.
    Between rotation = 0;
    Between spin = 0;

    // Looks.
    Between size = 1;
    Ramp<float> sizeOverLife;
    /// Each particle takes one of these; none is white.
    std::vector<Color> colors;
    Ramp<Color> colorOverLife;
    Ramp<float> alphaOverLife;
    /// Above zero, a sprite points its y along its motion and grows by the way it covers in that many seconds.
    float stretch = 0;
    /// Lays sprites in the object's x and z instead of turning them to the camera.
    bool liesFlat = false;
    /// With neither a sprite nor a mesh, particles are dots.
    SpritePtr sprite;
    MeshPtr mesh;
};

}  // namespace yard
