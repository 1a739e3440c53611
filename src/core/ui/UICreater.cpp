/*
 * Creates interface objects through a pool and reports asynchronous loads to the manager by path.
 * `Init` must come first, since the other calls rely on the manager and the pool.
 */
#include "core/ui/UICreater.h"

#include "core/ui/UIResourcesManager.h"
#include "engine/scene/Layer.h"

namespace yard {

void UICreater::Init(UIResourcesManager& mgr) {
    m_mgr = mgr;
    // A second call changes the manager but keeps the existing pool.
    if (m_goPool) return;
    SceneObject& root = SceneObject::Create("uiPool");
    root.KeepAcrossScenes();
    m_goPool.emplace(_Resources(), &root, GameObjectPool::kDefaultMaxCacheCount, Layer::kUI);
}

void UICreater::AsyncLoad(const std::string& path) {
    if (m_loadingDic.contains(path)) return;
    m_loadingDic[path] = _Resources().AsyncLoadGameObject(path, LoadPriority::eHigh);
    // `_Serve` finds the path by comparing loaders, so the entry must be in the map before the
    // wait begins.
    WaitforResource(m_loadingDic[path], &_Resources().theQueue());
}

void UICreater::updateForItem(const LoadResultPtr& loadInfo) {
    _Serve(loadInfo, m_goPool->Instantiate(std::dynamic_pointer_cast<Template>(loadInfo->m_asset), true));
}

void UICreater::_Serve(const LoadResultPtr& loadInfo, SceneObject* made) {
    const auto request =
        std::ranges::find_if(m_loadingDic, [&](const auto& entry) { return entry.second == loadInfo; });
    // Taking the entry out before the manager is told lets it request the same path again from
    // `OnUILoaded`.
    const std::string path = m_loadingDic.extract(request).key();
    m_isReady = m_loadingDic.empty();
    _Resources().RecycleLoader(loadInfo);
    m_mgr->OnUILoaded(path, made);
}

ResourcesManager& UICreater::_Resources() const {
    return m_mgr->resLoader().ResourcesMgr();
}

}  // namespace yard
