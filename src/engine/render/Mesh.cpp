/*
 * Builds lists of triangles and keeps them as a mesh cut into parts. Append and QuadCorners make
 * geometry, Transform changes vertices in place, and Mesh::Set takes a whole geometry over. It
 * measures the bounds and raises the revision in the same step, so that these always agree with
 * the vertices.
 */
#include "engine/render/Mesh.h"

namespace yard {

std::span<Vertex> Geometry::Append(std::span<const Vertex> newVertices, std::span<const Index> newIndices) {
    const auto base = static_cast<Index>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    // Shifts the indices from the block's own numbering: after 4 vertices, a quad's 0, 1, 2, 0, 2,
    // 3 become 4, 5, 6, 4, 6, 7.
    for (const Index index : newIndices) indices.push_back(base + index);
    return std::span(vertices).subspan(base);
}

std::array<Vertex, 4> QuadCorners(Rect rect, Rect uv, Color color) {
    return {{{{rect.min, 0}, uv.min, color},
             {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, color},
             {{rect.max, 0}, uv.max, color},
             {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, color}}};
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
    // The cofactors do what the inverse transpose does, and stay finite at scale zero.
    const glm::mat3 axes(matrix);
    const glm::mat3 turn(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    // Cofactors carry the sign of the determinant. Mirroring x gives the diagonal 1, -1, -1, and
    // negating that gives the wanted -1, 1, 1.
    return glm::determinant(axes) < 0 ? -turn : turn;
}

void Transform(std::span<Vertex> vertices, const Mat4& matrix) {
    const glm::mat3 turn = NormalMatrix(matrix);
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        const Vec3 normal = turn * vertex.normal;
        // A flattening matrix can turn a normal to zero, which has no direction to normalise; the
        // vertex then keeps its old normal.
        if (SqrLength(normal) > 0) vertex.normal = glm::normalize(normal);
    }
}

Mesh::Mesh(Geometry geometry, std::vector<std::size_t> partStarts) {
    Set(std::move(geometry), std::move(partStarts));
}

void Mesh::Set(Geometry geometry, std::vector<std::size_t> partStarts) {
    m_geometry = std::move(geometry);
    m_partStarts = std::move(partStarts);
    m_bounds = {};
    for (const Vertex& vertex : m_geometry.vertices) m_bounds.Include(vertex.position);
    ++m_revision;
}

Mesh::Range Mesh::Part(std::size_t part) const {
    // Starts of 6 and 18 with 30 indices give the ranges 0 to 6, 6 to 18 and 18 to 30. A part
    // beyond the last throws from at().
    const std::size_t first = part == 0 ? 0 : m_partStarts.at(part - 1);
    const std::size_t end = part < m_partStarts.size() ? m_partStarts[part] : m_geometry.indices.size();
    return {first, end - first};
}

}  // namespace yard
