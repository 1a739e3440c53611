// Pools of components by template path: list cells, shop items, billiard balls.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"

namespace yard {

/// Base of the pooled components.
class ObjectCache : public Component {
public:
    virtual void ObjEnable(const std::string& key) {
        objKey = key;
        isUsing = true;
    }

    virtual void ObjDisable() { isUsing = false; }

    std::string objKey;
    bool isUsing = false;
};

struct PoolCacheInfo {
    std::string poolKey;
    TemplatePtr prefabObj;
    /// Idle, the newest last.
    std::vector<Ref<ObjectCache>> objects;
};

/// Placed in a scene; the first that wakes serves for as long as it lives.
class ObjectCachePool : public Component {
public:
    /// Throws an `Error` when no scene has placed one.
    static ObjectCachePool& instance();

    PoolCacheInfo& GetPoolCacheInfo(const std::string& key);

    /// Null when there is no template at `key`. `rotation` is in the world.
    template <class T>
    T* OcpNew(const std::string& key, SceneObject& parent, Vec3 localPos, Quat rotation) {
        const auto componentOn = [](SceneObject& object) -> ObjectCache& { return object.GetOrAdd<T>(); };
        return dynamic_cast<T*>(_New(GetPoolCacheInfo(key), componentOn, parent, localPos, rotation));
    }

    template <class T>
    T* OcpNew(const std::string& key, SceneObject& parent, Vec3 localPos = Vec3(0)) {
        return OcpNew<T>(key, parent, localPos, parent.Rotation());
    }

    template <class T>
    void OcpPreNew(const std::string& key) {
        if (T* item = OcpNew<T>(key, *m_root)) _Park(*item, GetPoolCacheInfo(key));
    }

    /// Only an item in use that came from one of these pools.
    void OcpStore(Ref<ObjectCache> go);
    void OcpRelease();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    static ObjectCache* _New(PoolCacheInfo& pool, ObjectCache& (*componentOn)(SceneObject&), SceneObject& parent,
                             Vec3 localPos, Quat rotation);
    void _Park(ObjectCache& item, PoolCacheInfo& pool);

    std::map<std::string, PoolCacheInfo> m_pools;
    Ref<SceneObject> m_root;
};

}  // namespace yard
