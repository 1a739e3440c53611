// Idle instances by template, with a cap, and a purge that also unloads the templates nobody uses.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class ResourcesManager;

class GameObjectPool {
public:
    static constexpr int kDefaultMaxCacheCount = 50;

    /// Idle instances are parked under `poolRoot`; without one, a root is made when it is first needed. The
    /// pool keeps `uIgnoreLayerMask` for its owner and does not act on it.
    explicit GameObjectPool(ResourcesManager& resMgr, SceneObject* poolRoot = nullptr,
                            int maxSize = kDefaultMaxCacheCount, std::uint32_t uIgnoreLayerMask = 0);

    /// Null when the template is missing, or is not cached and `syncCreate` is false. Only an instance made with
    /// `regInPool` can come back.
    SceneObject* Instantiate(std::string_view path, bool syncCreate, bool regInPool);
    SceneObject* Instantiate(const TemplatePtr& ori, bool regInPool);
    /// Destroys a stranger, and ignores an instance that is idle already. Going over the cap sets off `gc`.
    void Recycle(Ref<SceneObject> go);
    /// Destroys every idle instance and unloads the templates that have none in use.
    void gc();
    /// `gc`, and the instances in use become strangers.
    void ReleasePool();

    int curCacheCount() const { return m_curCacheCount; }
    int maxCacheCount() const { return m_maxCacheCount; }
    std::uint32_t ignoreLayerMask() const { return m_ignoreLayerMask; }
    std::string DebugInfo(bool output) const;

private:
    struct Instance {
        Ref<SceneObject> object;
        TemplatePtr ori;
        bool isIdle = false;
    };

    SceneObject& _Take(const TemplatePtr& ori, bool regInPool);
    SceneObject* _TakeIdle(const TemplatePtr& ori);
    SceneObject& _Root();
    void _ForgetDestroyed();

    ResourcesManager& m_resMgr;
    Ref<SceneObject> m_rootNode;
    int m_maxCacheCount;
    int m_curCacheCount = 0;
    std::uint32_t m_ignoreLayerMask;
    /// The idle instances of each template, oldest first.
    std::unordered_map<TemplatePtr, std::vector<Ref<SceneObject>>> m_pool;
    /// Idle instances keep their entry, so that taking and returning allocate nothing.
    std::unordered_map<const SceneObject*, Instance> m_oToMap;
    std::size_t m_countAfterSweep = 0;
};

}  // namespace yard
