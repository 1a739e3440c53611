// Puts a mesh together from coloured shapes:
//     MeshBuilder().Cylinder(0.2f, 1, {.color = bark}).Sphere(0.8f, {.at = {0, 1, 0}, .color = leaf}).Build()
#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace yard {

/// Where one shape goes, and its colour. The scale must be positive.
struct Place {
    Vec3 at{0};
    Vec3 euler{0};
    Vec3 scale{1};
    Color color{kWhite};
};

/// Every shape is centred on its place; the round ones stand along y.
class MeshBuilder {
public:
    /// The number of sides of the round shapes that follow.
    MeshBuilder& Sides(int sides);
    /// The shapes that follow take the renderer's next material.
    MeshBuilder& NextPart();

    /// 12 triangles; each face has the whole texture.
    MeshBuilder& Box(Vec3 size, const Place& place = {});
    /// With edges that shade as if round, in 60 triangles.
    MeshBuilder& BevelledBox(Vec3 size, float bevel, const Place& place = {});
    /// The middle of the texture faces -z.
    MeshBuilder& Sphere(float radius, const Place& place = {});
    MeshBuilder& Cylinder(float radius, float height, const Place& place = {});
    MeshBuilder& Cone(float radius, float height, const Place& place = {});
    /// The height includes both round ends.
    MeshBuilder& Capsule(float radius, float height, const Place& place = {});
    MeshBuilder& Torus(float radius, float tubeRadius, const Place& place = {});
    /// Turns (radius, y) points, listed from the bottom up, about y. A point given twice is a sharp edge.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, const Place& place = {});
    /// An outline in x and y, convex or not and in either direction, pulled out along z. The texture spans the outline
    /// on both ends, and reads the right way round from -z.
    MeshBuilder& Prism(std::vector<Vec2> outline, float depth, float bevel = 0, const Place& place = {});
    // These two face -z; an `euler` of {90, 0, 0} lays them on the ground.
    MeshBuilder& Quad(Vec2 size, const Place& place = {});
    MeshBuilder& Disc(float radius, const Place& place = {});
    /// Its colours are multiplied by the place's.
    MeshBuilder& Add(const Geometry& shape, const Place& place = {});

    MeshPtr Build() const { return std::make_shared<Mesh>(m_geometry, m_partStarts); }

    /// Anticlockwise, with the first corner `firstDegrees` round from x.
    static std::vector<Vec2> RegularPolygon(int corners, float radius, float firstDegrees = 0);
    /// `outline` with each corner rounded off, starting `reach` before it.
    static std::vector<Vec2> Rounded(const std::vector<Vec2>& outline, float reach, int steps = 3);

private:
    /// A point of a lathe's profile, with the outward direction there.
    struct Ring {
        Vec2 point;
        Vec2 normal;
    };

    static void _AddArc(std::vector<Ring>& rings, Vec2 center, float radius, Vec2 degrees, int steps);
    MeshBuilder& _Revolve(const std::vector<Ring>& rings, const Place& place);

    Geometry m_geometry;
    std::vector<std::size_t> m_partStarts;
    int m_sides = 20;
};

}  // namespace yard
