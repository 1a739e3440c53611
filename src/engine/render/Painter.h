// Records what one camera draws. Consecutive triangles with the same texture, material and clip become one call.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace yard {

class Camera;

/// Textures, materials and meshes are only pointed at: they must last until the frame is drawn.
class Painter {
public:
    /// Applies to everything painted while it holds.
    struct State {
        /// In the camera's screen points.
        std::optional<Rect> clip;
        float opacity = 1;
        /// Triangles that are not meshes ignore depth, as the interface does.
        bool isOverlay = false;

        bool operator==(const State&) const = default;
    };

    struct Call {
        /// Null: the range is in the painter's own triangles.
        const Mesh* mesh = nullptr;
        Mesh::Range range;
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        State state;
        Mat4 matrix{1};
        Color tint{kWhite};
    };

    /// Starts over, keeping its memory.
    void Begin(const Camera& camera);
    const Camera& GetCamera() const { return *m_camera; }

    /// `matrix` takes the positions to world space. No texture is the material's, or white; no material is plain
    /// alpha blending.
    void Triangles(std::span<const Vertex> vertices, std::span<const Index> indices, const Texture* texture,
                   const Material* material = nullptr, const Mat4& matrix = Mat4(1));
    /// Four vertices a quad, in order around it.
    void Quads(std::span<const Vertex> vertices, const Texture* texture, const Material* material = nullptr,
               const Mat4& matrix = Mat4(1));
    void Quad(Rect rect, Rect uv, Color color, const Texture* texture, const Material* material = nullptr,
              const Mat4& matrix = Mat4(1));
    /// For a camera's image effect.
    void FullQuad(const Texture* texture, const Material* material = nullptr);
    void DrawMesh(const Mesh& mesh, std::size_t part, const Material& material, const Mat4& matrix,
                  Color tint = kWhite);

    const Geometry& GetGeometry() const { return m_geometry; }
    const std::vector<Call>& Calls() const { return m_calls; }

    State state;

private:
    const Camera* m_camera = nullptr;
    Geometry m_geometry;
    std::vector<Call> m_calls;
};

}  // namespace yard
