/*
 * Serves instances of templates, reusing idle ones before making new ones. m_oToMap ties each
 * registered instance to its template; Recycle needs that entry to find the queue in m_pool where
 * the instance waits for the next _Take. m_curCacheCount follows the total length of the queues,
 * and passing the cap empties them all through gc. Both Instantiate overloads turn exceptions into
 * a log line and null.
 */
#include "core/scenepools/GameObjectPool.h"

#include "core/resources/ResourcesManager.h"
#include "engine/system/Log.h"

namespace yard {
namespace {

constexpr Vec3 kRootPosition{-100, -100, -100};

}  // namespace

GameObjectPool::GameObjectPool(ResourcesManager& resMgr, SceneObject* poolRoot, int maxSize,
                               std::uint32_t uIgnoreLayerMask)
    : m_resMgr(resMgr), m_rootNode(poolRoot), m_maxCacheCount(maxSize), m_ignoreLayerMask(uIgnoreLayerMask) {}

SceneObject* GameObjectPool::Instantiate(std::string_view path, bool syncCreate, bool regInPool) {
    try {
        TemplatePtr ori = std::dynamic_pointer_cast<Template>(m_resMgr.GetCache(path));
        if (!ori && syncCreate) ori = m_resMgr.LoadGameObject(path);
        return ori ? &_Take(ori, regInPool) : nullptr;
    } catch (const std::exception& error) {
        Log::Error("Instantiate {} fail err: {}", path, error.what());
        return nullptr;
    }
}

SceneObject* GameObjectPool::Instantiate(const TemplatePtr& ori, bool regInPool) {
    if (!ori) {
        Log::Error("ori obj is null");
        return nullptr;
    }
    try {
        return &_Take(ori, regInPool);
    } catch (const std::exception& error) {
        Log::Error("Instantiate obj ({}) fail err: {}", ori->name, error.what());
        return nullptr;
    }
}

SceneObject& GameObjectPool::_Take(const TemplatePtr& ori, bool regInPool) {
    SceneObject* idle = _TakeIdle(ori);
    SceneObject& object = idle ? *idle : ori->Instantiate();
    if (regInPool) {
        // The fresh entry clears isIdle; left set, it would make the next Recycle ignore the
        // instance as idle already.
        m_oToMap[&object] = {object, ori};
    } else {
        // A reused instance still has its entry from earlier; once that is gone, Recycle destroys
        // the object instead of keeping it.
        m_oToMap.erase(&object);
    }
    // Instances may die with their window or scene instead of coming back.
    if (m_oToMap.size() > 2 * m_countAfterSweep) _ForgetDestroyed();
    return object;
}

SceneObject* GameObjectPool::_TakeIdle(const TemplatePtr& ori) {
    const auto found = m_pool.find(ori);
    if (found == m_pool.end()) return nullptr;
    auto& queue = found->second;
    // The count includes queued instances that have died since, so those dropped here are taken
    // off it.
    m_curCacheCount -= std::erase_if(queue, [](const auto& idle) { return !idle || idle->IsMarkedForDestruction(); });
    if (queue.empty()) return nullptr;

    SceneObject* oldest = queue.front().Get();
    queue.erase(queue.begin());
    --m_curCacheCount;
    oldest->SetParent(nullptr, Keep::Local);
    oldest->SetActive(true);
    return oldest;
}

void GameObjectPool::Recycle(Ref<SceneObject> go) {
    if (!go) return;
    SceneObject& root = _Root();
    const auto found = m_oToMap.find(go.Get());
    // A dead entry belongs to an earlier object at the same address.
    if (found == m_oToMap.end() || !found->second.object) return go->Destroy();
    if (std::exchange(found->second.isIdle, true)) return;

    const TemplatePtr ori = found->second.ori;
    go->SetActive(false);
    go->SetParent(&root, Keep::Local);
    go->SetTag({});
    // With the default cap of 50, the 52nd idle instance finds 51 on the count, and gc then
    // destroys all 52, this one included.
    m_pool[ori].push_back(go);
    // The cap is tested against the count before this one, so the pool holds one more than it.
    if (m_curCacheCount++ > m_maxCacheCount) gc();
}

void GameObjectPool::gc() {
    // The entry of a destroyed instance would still name its template and keep it from being
    // unloaded below.
    _ForgetDestroyed();
    for (auto& [ori, queue] : m_pool) {
        for (const auto& idle : queue) {
            if (idle) idle->Destroy();
        }
        queue.clear();
    }
    m_curCacheCount = 0;
    // Idle entries must be gone before the templates are tested, or each would pass for an
    // instance in use.
    std::erase_if(m_oToMap, [](const auto& entry) { return entry.second.isIdle; });
    // Only templates that have a queue are looked at, and a queue first appears when an instance
    // is returned.
    std::erase_if(m_pool, [this](const auto& bin) {
        if (std::ranges::any_of(m_oToMap, [&](const auto& entry) { return entry.second.ori == bin.first; }))
            return false;
        m_resMgr.UnLoadResource(bin.first);
        return true;
    });
}

void GameObjectPool::ReleasePool() {
    gc();
    m_pool.clear();
    m_oToMap.clear();
    if (m_rootNode) m_rootNode->Destroy();
    m_rootNode = nullptr;
}

SceneObject& GameObjectPool::_Root() {
    if (!m_rootNode) {
        m_rootNode = SceneObject::Create("poolRoot");
        m_rootNode->SetPosition(kRootPosition);
    }
    return *m_rootNode;
}

void GameObjectPool::_ForgetDestroyed() {
    std::erase_if(m_oToMap, [](const auto& entry) { return !entry.second.object; });
    // While no instance is destroyed, _Take sweeps at 1, 3 and 7 entries, since each sweep waits
    // until the map has more than doubled.
    m_countAfterSweep = m_oToMap.size();
}

std::string GameObjectPool::DebugInfo(bool output) const {
    std::string report = "GameObjectPool:\n\toToMap:";
    for (const auto& [address, instance] : m_oToMap) {
        if (instance.isIdle) continue;
        report +=
            fmt::format("\n\tname: {} ori:{}", instance.object ? instance.object->Name() : "null", instance.ori->name);
    }
    report += "\n\n\tPool:";
    for (const auto& [ori, queue] : m_pool) report += fmt::format("\n\tori: {} cnt{}", ori->name, queue.size());
    if (output) Log::Info("{}", report);
    return report;
}

}  // namespace yard
