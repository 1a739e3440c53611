// Base of the drawables that wear materials: meshes, sprites, particles, trails and lines.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Drawable.h"

namespace yard {

class Renderer : public Drawable {
public:
    /// The first material; changing its values changes every renderer that wears it.
    const MaterialPtr& SharedMaterial() const { return m_materials.front(); }
    /// With none, nothing is drawn.
    void SetMaterial(MaterialPtr material) { m_materials.front() = std::move(material); }
    /// The first material, replaced on first use by a copy that only this renderer wears.
    const MaterialPtr& OwnMaterial();
    const std::vector<MaterialPtr>& Materials() const { return m_materials; }
    void SetMaterials(std::vector<MaterialPtr> materials);

    int RenderQueue() const override;

    /// Multiplies the colours without needing a material of its own.
    Color tint = kWhite;

protected:
    explicit Renderer(MaterialPtr material) : m_materials{std::move(material)} {}

private:
    std::vector<MaterialPtr> m_materials;
    std::weak_ptr<Material> m_ownMaterial;
};

/// The box around what the renderers under `root` draw, in the world; none when they draw nothing.
std::optional<Bounds> WorldBoundsOf(const SceneObject& root);

}  // namespace yard
