// The application-wide source of interface elements and sprites.
#pragma once

#include "core/access/Singleton.h"
#include "core/events/HandlerList.h"
#include "core/ui/AtlasManager.h"
#include "core/ui/UICreater.h"
#include "core/ui/UIResourcesLoaderProxy.h"

namespace yard {

class UIResourcesManager : public Singleton<UIResourcesManager> {
public:
    /// Receives the path and the element, which is null when the template is missing.
    using LoadCallback = Handler<const std::string&, SceneObject*>;

    /// `Ep` lives for the whole run. Does nothing again until `Release`.
    void Init(Component& Ep);
    void Release();
    UIResourcesLoaderProxy& resLoader() { return m_resLoader; }

    // Null when the template is missing.
    SceneObject* LoadPanel(std::string_view prefab) { return m_uiCreater.SyncLoad(prefab); }
    SceneObject* LoadUIElem(std::string_view prefab) { return m_uiCreater.Instantiate(prefab); }
    void DestoryPanel(Ref<SceneObject> go) { m_uiCreater.Destory(go); }
    void RecycleElem(Ref<SceneObject> go) { m_uiCreater.Destory(go); }

    /// Requests for a path that is still loading share one element.
    void AsyncLoadUIElem(const std::string& prefab, const LoadCallback& cb);
    void CancelUIElem(const std::string& prefab, const LoadCallback& cb);
    void OnUILoaded(const std::string& relativeFile, SceneObject* go);

    std::shared_ptr<Sprite> LoadSprite(std::string_view spriteName, std::string_view atlas);
    void RecycleSprite(const std::shared_ptr<Sprite>& s, std::string_view atlas) { m_atlasMgr.RecycleSprite(s, atlas); }

private:
    UIResourcesLoaderProxy m_resLoader;
    UICreater m_uiCreater;
    std::map<std::string, HandlerList<const std::string&, SceneObject*>> m_dicLoadingElem;
    AtlasManager m_atlasMgr{m_resLoader.ResourcesMgr()};
    bool m_initFlag = false;
};

}  // namespace yard
