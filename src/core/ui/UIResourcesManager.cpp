/*
 * Passes loads on to the element creator and the atlas manager, and keeps the callbacks that wait
 * for a path until its load reports back.
 */
#include "core/ui/UIResourcesManager.h"

#include <utility>

namespace yard {

void UIResourcesManager::Init(Component& Ep) {
    if (std::exchange(m_initFlag, true)) return;
    m_resLoader.Init(Ep);
    m_uiCreater.Init(*this);
}

void UIResourcesManager::Release() {
    if (!std::exchange(m_initFlag, false)) return;
    m_resLoader.Exit();
    m_uiCreater.gc();
    m_atlasMgr.gc();
}

void UIResourcesManager::AsyncLoadUIElem(const std::string& prefab, const LoadCallback& cb) {
    m_dicLoadingElem[prefab].Add(cb);
    m_uiCreater.AsyncLoad(prefab);
}

void UIResourcesManager::CancelUIElem(const std::string& prefab, const LoadCallback& cb) {
    if (const auto found = m_dicLoadingElem.find(prefab); found != m_dicLoadingElem.end()) found->second.RemoveLast(cb);
}

void UIResourcesManager::OnUILoaded(const std::string& relativeFile, SceneObject* go) {
    // Taken out of the map before the call, so a callback that asks for the same path again starts
    // a new entry.
    const auto waiting = m_dicLoadingElem.extract(relativeFile);
    if (waiting && !waiting.mapped().IsEmpty()) {
        waiting.mapped()(relativeFile, go);
    } else {
        // Nobody waits for the path any more, as after a cancel, so the element goes back.
        RecycleElem(go);
    }
}

std::shared_ptr<Sprite> UIResourcesManager::LoadSprite(std::string_view spriteName, std::string_view atlas) {
    return m_atlasMgr.LoadSprite(spriteName, atlas);
}

}  // namespace yard
