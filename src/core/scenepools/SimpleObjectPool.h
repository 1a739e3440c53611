// Idle scene objects by key, each key with a depth of its own; it makes none itself.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/access/Singleton.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class SimpleObjectPool : public Singleton<SimpleObjectPool> {
public:
    static SimpleObjectPool& Instance() { return instance(); }

    void Init();
    /// `Init` must run again before the next use.
    void Destroy();
    /// Destroys every idle object.
    void Clean();

    /// Null when the key has none. The object still stands where it was parked.
    SceneObject* Get(const std::string& key, bool setActive = true);
    /// Destroys the object unless `isIntoPool` is set and its key has room.
    void Release(const std::string& key, Ref<SceneObject> go, bool isIntoPool = true);
    int GetGameObjectNum(const std::string& key) const;

    void SetKeyPoolDepthAndKeepNum(const std::string& key, int poolDepth);
    /// The depth of the keys that were given none.
    int PoolDepth() const { return m_defaultPoolDepth; }
    void setPoolDepth(int depth);

private:
    static constexpr int kInitialDepth = 10;

    struct InternalPool {
        int depth = 0;
        std::vector<Ref<SceneObject>> objects;

        void TrimTo(int count);
    };

    InternalPool& _PoolOf(const std::string& key);

    Ref<SceneObject> m_poolParent;
    std::map<std::string, InternalPool> m_pools;
    /// Depths chosen before the key had a pool.
    std::map<std::string, int> m_poolSeparateDepth;
    int m_defaultPoolDepth = kInitialDepth;
};

}  // namespace yard
