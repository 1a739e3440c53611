// Triangles in space, shared by any number of renderers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Ref.h"

namespace yard {

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color{kWhite};
    Vec3 normal{0, 0, -1};
};

using Index = std::uint32_t;

/// Three indices a triangle, clockwise when seen from its front.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<Index> indices;

    /// Adds triangles whose indices count from their own first vertex; answers the vertices added.
    std::span<Vertex> Append(std::span<const Vertex> newVertices, std::span<const Index> newIndices);
};

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};
inline constexpr Rect kCenteredUnitRect{{-0.5f, -0.5f}, {0.5f, 0.5f}};
inline constexpr std::array<Index, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

/// Clockwise from the bottom left, facing a camera that looks along z.
std::array<Vertex, 4> QuadCorners(Rect rect, Rect uv, Color color);

/// Turns normals as `matrix` turns surfaces; the results need normalising.
glm::mat3 NormalMatrix(const Mat4& matrix);
/// Moves the positions and turns the normals.
void Transform(std::span<Vertex> vertices, const Mat4& matrix);

class Mesh : public Asset, public Tracked {
public:
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    explicit Mesh(Geometry geometry = {}, std::vector<std::size_t> partStarts = {});
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// `partStarts` are the places in the indices where the second and later parts begin.
    void Set(Geometry geometry, std::vector<std::size_t> partStarts = {});
    const Geometry& GetGeometry() const { return m_geometry; }
    const Bounds& GetBounds() const { return m_bounds; }

    /// Each part takes one of its renderer's materials.
    std::size_t PartCount() const { return m_partStarts.size() + 1; }
    Range Part(std::size_t part) const;
    int Revision() const { return m_revision; }

private:
    Geometry m_geometry;
    std::vector<std::size_t> m_partStarts;
    Bounds m_bounds;
    int m_revision = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace yard
