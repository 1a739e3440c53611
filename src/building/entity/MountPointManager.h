// Finds the named joints of a model, and remembers them.
#pragma once

#include <map>

#include "engine/scene/SceneObject.h"

namespace yard {

/// Objects that were made from templates of their own, and so have "Clone" in their names, are not searched.
class MountPointManager {
public:
    void Init(SceneObject& root, bool cacheAll);
    void Reset();
    SceneObject* FindMountPoint(std::string_view name);

private:
    Ref<SceneObject> _rootNode;
    std::map<std::string, Ref<SceneObject>, std::less<>> m_mountCache;
};

}  // namespace yard
