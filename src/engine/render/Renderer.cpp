#include "engine/render/Renderer.h"

namespace yard {

const MaterialPtr& Renderer::OwnMaterial() {
    MaterialPtr& material = m_materials.front();
    if (material && material != m_ownMaterial.lock()) {
        material = material->Clone();
        m_ownMaterial = material;
    }
    return material;
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
    m_materials = std::move(materials);
    if (m_materials.empty()) m_materials.emplace_back();
}

int Renderer::RenderQueue() const {
    return SharedMaterial() ? SharedMaterial()->RenderQueue() : Material::kOpaqueQueue;
}

}  // namespace yard
