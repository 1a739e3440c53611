/*
 * Lends out pooled components together with their scene objects. _New takes the newest idle item
 * of a key or instantiates the key's template, and OcpStore parks the item under m_root again,
 * finding the pool by the key that ObjEnable wrote into it.
 */
#include "core/scenepools/ObjectCachePool.h"

#include "core/access/InstanceGetter.h"
#include "engine/resources/Resources.h"

namespace yard {

ObjectCachePool& ObjectCachePool::instance() {
    return *InstanceGetter<ObjectCachePool>::instance();
}

void ObjectCachePool::OnWake() {
    if (InstanceGetter<ObjectCachePool>::instance()) return;
    InstanceGetter<ObjectCachePool>::setInstance(this);
    m_root = SceneObject::Create("CachePool");
    m_root->KeepAcrossScenes();
}

void ObjectCachePool::OnDestroy() {
    // Nothing could reach the parked items any more.
    if (m_root) m_root->Destroy();
}

PoolCacheInfo& ObjectCachePool::GetPoolCacheInfo(const std::string& key) {
    // A failed load is remembered too, as a null template, so the path is not tried again until
    // OcpRelease clears the entries.
    const auto [entry, isNew] = m_pools.try_emplace(key);
    if (isNew) entry->second = {key, Resources::Load<Template>(key)};
    return entry->second;
}

ObjectCache* ObjectCachePool::_New(PoolCacheInfo& pool, ObjectCache& (*componentOn)(SceneObject&), SceneObject& parent,
                                   Vec3 localPos, Quat rotation) {
    ObjectCache* item = nullptr;
    // Dead references are popped on the way, and the step after the body also removes the item
    // that was found.
    for (; !item && !pool.objects.empty(); pool.objects.pop_back()) item = pool.objects.back().Get();
    if (!item && !pool.prefabObj) return nullptr;
    if (!item) item = &componentOn(pool.prefabObj->Instantiate());

    item->ObjEnable(pool.poolKey);
    SceneObject& object = item->Object();
    object.SetParent(&parent, Keep::Local);
    object.SetLocalPosition(localPos);
    // Set after the parent, because under Keep::Local a world rotation set earlier would change
    // with the new parent.
    object.SetRotation(rotation);
    object.SetActive(true);
    return item;
}

void ObjectCachePool::OcpStore(Ref<ObjectCache> go) {
    // The isUsing test keeps an item that is stored twice from being queued twice.
    if (!go || !go->isUsing || !m_pools.contains(go->objKey)) return;
    go->ObjDisable();
    _Park(*go, m_pools.at(go->objKey));
}

void ObjectCachePool::_Park(ObjectCache& item, PoolCacheInfo& pool) {
    item.Object().SetParent(m_root.Get(), Keep::Local);
    item.Object().SetActive(false);
    pool.objects.emplace_back(item);
}

void ObjectCachePool::OcpRelease() {
    for (const auto& [key, pool] : m_pools) {
        for (const auto& item : pool.objects) {
            if (!item) continue;
            item->ObjDisable();
            item->Object().Destroy();
        }
    }
    m_pools.clear();
}

}  // namespace yard
