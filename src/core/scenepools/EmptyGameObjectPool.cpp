/*
 * Reuses the object that has been idle longest under a new name, and creates one only when none is
 * left.
 */
#include "core/scenepools/EmptyGameObjectPool.h"

namespace yard {

SceneObject& EmptyGameObjectPool::AllocEmptyGameObject(std::string name) {
    // Dead references go first, so that front() can be dereferenced.
    std::erase_if(m_pool, [](const auto& idle) { return !idle; });
    if (m_pool.empty()) return SceneObject::Create(std::move(name));
    SceneObject& oldest = *m_pool.front();
    m_pool.erase(m_pool.begin());
    oldest.SetName(std::move(name));
    return oldest;
}

void EmptyGameObjectPool::Release() {
    for (const auto& idle : m_pool) {
        if (idle) idle->Destroy();
    }
    m_pool.clear();
}

}  // namespace yard
