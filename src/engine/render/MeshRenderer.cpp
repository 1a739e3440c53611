/*
 * Hands the painter one mesh draw for each material present, and reports the mesh's bounds moved
 * by the same world matrix.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace yard {

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr material)
    : Renderer(material ? std::move(material) : Material::Shared("Lit")), mesh(std::move(shape)) {}

void MeshRenderer::Draw(Painter& painter) {
    for (std::size_t i = 0; mesh && i < Materials().size(); ++i) {
        // An empty slot loses its own draw, but the later materials keep their parts.
        if (!Materials()[i]) continue;
        // Two parts and three materials draw parts 0, 1 and 1.
        painter.DrawMesh(*mesh, std::min(i, mesh->PartCount() - 1), *Materials()[i], Object().WorldMatrix(), tint);
    }
}

std::optional<Bounds> MeshRenderer::WorldBounds() const {
    return mesh ? mesh->GetBounds().Transformed(Object().WorldMatrix()) : Bounds();
}

}  // namespace yard
