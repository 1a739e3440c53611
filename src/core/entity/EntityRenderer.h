// Lets an entity wear replacement materials, the latest on top, and take them off again.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace yard {

class Material;
class MeshRenderer;
class SceneObject;

class EntityRenderer {
public:
    /// Records the active meshes under `go` that wear exactly one material.
    void Init(const SceneObject& go);
    void SetMaterial(std::string_view relativeFile);
    /// Takes off the latest replacement.
    void RestoreMatrial();
    void Release();

private:
    struct Worn {
        Ref<MeshRenderer> renderer;
        std::shared_ptr<Material> original;
    };

    void _WearTop();

    std::vector<Worn> m_renderToOriMat;
    std::vector<std::string> m_matStack;
};

}  // namespace yard
