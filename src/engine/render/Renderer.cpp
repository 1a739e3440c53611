/*
 * Looks after a renderer's list of materials, which always has a first slot, and joins the boxes
 * of all renderers under an object.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/SceneObject.h"

namespace yard {

const MaterialPtr& Renderer::OwnMaterial() {
    MaterialPtr& material = m_materials.front();
    // The weak pointer remembers the copy made here. While it is still worn it is returned again;
    // after SetMaterial puts in another, the next call clones that one.
    if (material && material != m_ownMaterial.lock()) {
        material = material->Clone();
        m_ownMaterial = material;
    }
    return material;
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
    m_materials = std::move(materials);
    // SharedMaterial and OwnMaterial read front(), so a slot must remain, even if it holds null.
    if (m_materials.empty()) m_materials.emplace_back();
}

int Renderer::RenderQueue() const {
    return SharedMaterial() ? SharedMaterial()->RenderQueue() : Material::kOpaqueQueue;
}

std::optional<Bounds> WorldBoundsOf(const SceneObject& root) {
    Bounds seen;
    for (const Renderer* picture : root.GetAllInChildren<Renderer>()) {
        if (const std::optional<Bounds> bounds = picture->WorldBounds()) {
            seen.Include(bounds->min);
            seen.Include(bounds->max);
        }
    }
    return seen.IsEmpty() ? std::nullopt : std::optional(seen);
}

}  // namespace yard
