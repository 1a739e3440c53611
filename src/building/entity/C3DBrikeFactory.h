// Owns and pools the loose bricks of a building scene.
#pragma once

#include <unordered_map>

#include "building/entity/C3DBrike.h"
#include "core/pools/StackObjPool.h"

namespace yard {

class C3DBrikeFactory : public Tracked {
public:
    /// Null when the template is missing.
    C3DBrike* Create(std::string_view prefab);
    void Recycle(C3DBrike& brike);
    C3DBrike* QueryBrike(const SceneObject* go) const;
    /// Forgets every brick, and leaves their objects to go with the scene.
    void Clear() { m_goToBrike.clear(); }

private:
    static constexpr std::size_t kMaxPooled = 120;

    StackObjPool<C3DBrike> m_brikePool{kMaxPooled};
    std::unordered_map<const SceneObject*, std::unique_ptr<C3DBrike>> m_goToBrike;
};

}  // namespace yard
