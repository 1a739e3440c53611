// Empty scene objects, kept as they are, for use as grouping roots.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

class EmptyGameObjectPool {
public:
    SceneObject& AllocEmptyGameObject(std::string name);
    void RecycleEmptyGameObject(Ref<SceneObject> go) { m_pool.push_back(go); }
    void Release();

private:
    std::vector<Ref<SceneObject>> m_pool;
};

}  // namespace yard
