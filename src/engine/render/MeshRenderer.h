// Draws a mesh at its object.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace yard {

/// Material n draws part n; materials beyond the last part draw that part again.
class MeshRenderer : public Renderer {
public:
    /// Without a material it wears the shared "Lit".
    explicit MeshRenderer(MeshPtr shape = nullptr, MaterialPtr material = nullptr);

    void Draw(Painter& painter) override;
    std::optional<Bounds> WorldBounds() const override;

    MeshPtr mesh;
};

}  // namespace yard
