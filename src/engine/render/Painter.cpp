/*
 * Gathers the draws of one camera into a list of calls, in the order they arrive. Begin comes
 * first, as it sets the camera and empties the lists. Quad, Quads and FullQuad end in Triangles,
 * which copies vertices into shared geometry in world space, while DrawMesh records only a
 * pointer, a range and a matrix. Both read `state` as it stands at that moment.
 */
#include "engine/render/Painter.h"

namespace yard {

void Painter::Begin(const Camera& camera) {
    m_camera = &camera;
    m_geometry.vertices.clear();
    m_geometry.indices.clear();
    m_calls.clear();
    state = {};
}

void Painter::Triangles(std::span<const Vertex> vertices, std::span<const Index> indices, const Texture* texture,
                        const Material* material, const Mat4& matrix) {
    if (indices.empty() || state.opacity <= 0) return;
    // The opacity goes into the vertices, so that it never splits a call.
    const State shared{state.clip, 1, state.isOverlay};
    const Call* last = m_calls.empty() ? nullptr : &m_calls.back();
    // Only the last call can grow, since a call covers one unbroken run of indices. A mesh drawn
    // in between therefore starts a new call, even for the same texture.
    if (!last || last->mesh || last->texture != texture || last->material != material || last->state != shared) {
        // The range starts at the present end of the indices, so this must come before Append
        // lengthens them.
        m_calls.push_back({nullptr, {m_geometry.indices.size(), 0}, texture, material, shared});
    }
    m_calls.back().range.count += indices.size();
    for (Vertex& vertex : m_geometry.Append(vertices, indices)) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.color.a *= state.opacity;
    }
}

void Painter::Quads(std::span<const Vertex> vertices, const Texture* texture, const Material* material,
                    const Mat4& matrix) {
    // Vertices left over after the last full four are dropped: 10 make two quads.
    for (std::size_t i = 0; i + 4 <= vertices.size(); i += 4) {
        Triangles(vertices.subspan(i, 4), kQuadIndices, texture, material, matrix);
    }
}

void Painter::Quad(Rect rect, Rect uv, Color color, const Texture* texture, const Material* material,
                   const Mat4& matrix) {
    Quads(QuadCorners(rect, uv, color), texture, material, matrix);
}

void Painter::FullQuad(const Texture* texture, const Material* material) {
    Quad(kUnitRect, kUnitRect, kWhite, texture, material);
}

void Painter::DrawMesh(const Mesh& mesh, std::size_t part, const Material& material, const Mat4& matrix, Color tint) {
    const Mesh::Range range = mesh.Part(part);
    tint.a *= state.opacity;
    // The tint already holds the opacity that the recorded state also carries: alpha 0.8 at
    // opacity 0.5 is stored as 0.4.
    if (range.count > 0 && tint.a > 0) m_calls.push_back({&mesh, range, nullptr, &material, state, matrix, tint});
}

}  // namespace yard
