/*
 * Parks released objects by key and hands back the newest first. Init creates the parent under
 * which they wait, and without it Release destroys whatever it is given. A key's pool is made when
 * an object is first released into it, with the depth chosen for that key or else the default;
 * later changes of the default do not reach it.
 */
#include "core/scenepools/SimpleObjectPool.h"

#include <algorithm>

namespace yard {
namespace {

constexpr int kMaxDepth = 1000;
constexpr Vec3 kParkingPosition{-1000, -1000, -1000};

}  // namespace

void SimpleObjectPool::InternalPool::TrimTo(int count) {
    // Trims from the back, so the newest go and the oldest stay.
    for (; std::ssize(objects) > count; objects.pop_back()) {
        if (objects.back()) objects.back()->Destroy();
    }
}

void SimpleObjectPool::Init() {
    Clean();
    m_pools.clear();
    m_defaultPoolDepth = kInitialDepth;
    if (m_poolParent) return;
    m_poolParent = SceneObject::Create("PoolParent");
    m_poolParent->KeepAcrossScenes();
}

void SimpleObjectPool::Destroy() {
    Clean();
    m_pools.clear();
    if (m_poolParent) m_poolParent->Destroy();
    m_poolParent = nullptr;
}

void SimpleObjectPool::Clean() {
    for (auto& [key, pool] : m_pools) pool.TrimTo(0);
    // The pools themselves stay, with their depths; only the depths still waiting for a pool are
    // forgotten.
    m_poolSeparateDepth.clear();
}

SceneObject* SimpleObjectPool::Get(const std::string& key, bool setActive) {
    const auto found = m_pools.find(key);
    if (found == m_pools.end()) return nullptr;
    auto& objects = found->second.objects;
    SceneObject* newest = nullptr;
    for (; !newest && !objects.empty(); objects.pop_back()) newest = objects.back().Get();
    if (!newest) return nullptr;
    if (setActive) newest->SetActive(true);
    newest->SetParent(nullptr);
    return newest;
}

void SimpleObjectPool::Release(const std::string& key, Ref<SceneObject> go, bool isIntoPool) {
    if (!go) return;
    go->SetPosition(kParkingPosition);
    if (!isIntoPool || !m_poolParent) return go->Destroy();

    InternalPool& pool = _PoolOf(key);
    // An object that is idle already must not be added again, or two calls of Get could hand it
    // out.
    if (std::ranges::count(pool.objects, go) > 0) return go->SetActive(false);
    // At a depth of 10 the eleventh object is destroyed; dead references still in the list take up
    // room too.
    if (std::ssize(pool.objects) >= pool.depth) return go->Destroy();
    go->SetActive(false);
    go->SetParent(m_poolParent.Get(), Keep::Local);
    pool.objects.push_back(go);
}

SimpleObjectPool::InternalPool& SimpleObjectPool::_PoolOf(const std::string& key) {
    const auto chosen = m_poolSeparateDepth.find(key);
    const int depth = chosen == m_poolSeparateDepth.end() ? m_defaultPoolDepth : chosen->second;
    return m_pools.try_emplace(key, InternalPool{depth}).first->second;
}

int SimpleObjectPool::GetGameObjectNum(const std::string& key) const {
    const auto found = m_pools.find(key);
    return found == m_pools.end() ? 0 : static_cast<int>(found->second.objects.size());
}

void SimpleObjectPool::SetKeyPoolDepthAndKeepNum(const std::string& key, int poolDepth) {
    if (const auto found = m_pools.find(key); found == m_pools.end()) {
        m_poolSeparateDepth[key] = poolDepth;
    } else if (InternalPool& pool = found->second; poolDepth != pool.depth) {
        // Lowering a depth from 10 to 4 destroys up to six idle objects at once.
        pool.depth = std::clamp(poolDepth, 0, kMaxDepth);
        pool.TrimTo(pool.depth);
    }
}

void SimpleObjectPool::setPoolDepth(int depth) {
    m_defaultPoolDepth = std::clamp(depth, 0, kMaxDepth);
}

}  // namespace yard
