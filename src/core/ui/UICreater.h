// Makes interface elements from a pool of its own, at once or after an asynchronous load.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/resources/IAsyncObject.h"
#include "core/scenepools/GameObjectPool.h"

namespace yard {

class UIResourcesManager;

class UICreater final : public IAsyncObject {
public:
    void Init(UIResourcesManager& mgr);

    SceneObject* Instantiate(std::string_view path) { return m_goPool.value().Instantiate(path, true, true); }
    SceneObject* SyncLoad(std::string_view path) { return Instantiate(path); }
    /// Ends in the manager's `OnUILoaded`.
    void AsyncLoad(const std::string& path);
    void Destory(Ref<SceneObject> go) { m_goPool.value().Recycle(go); }
    void gc() { m_goPool.value().gc(); }

private:
    void updateForItem(const LoadResultPtr& loadInfo) override;
    void updateForBadResource(const LoadResultPtr& loadInfo) override { _Serve(loadInfo, nullptr); }
    void _Serve(const LoadResultPtr& loadInfo, SceneObject* made);
    ResourcesManager& _Resources() const;

    /// By the path as it was asked for.
    std::map<std::string, LoadResultPtr> m_loadingDic;
    Ref<UIResourcesManager> m_mgr;
    std::optional<GameObjectPool> m_goPool;
};

}  // namespace yard
