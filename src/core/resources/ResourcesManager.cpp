#include "core/resources/ResourcesManager.h"

#include "core/resources/AssetState.h"
#include "engine/render/Material.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace yard {

std::shared_ptr<Asset> ResourcesManager::LoadResource(std::string_view path, std::type_index assetType) {
    return m_resLoader.LoadResources(path, assetType);
}

LoadResultPtr ResourcesManager::AsyncLoadResource(std::string_view path, std::type_index assetType,
                                                  LoadPriority priority) {
    return m_resLoader.AsyncLoadResources(path, assetType, priority);
}

TemplatePtr ResourcesManager::LoadGameObject(std::string_view path) {
    return LoadResource<Template>(path);
}

LoadResultPtr ResourcesManager::AsyncLoadGameObject(std::string_view path, LoadPriority priority) {
    return AsyncLoadResource<Template>(path, priority);
}

MaterialPtr ResourcesManager::LoadMaterial(std::string_view path) {
    return LoadResource<Material>(path);
}

LoadResultPtr ResourcesManager::AsyncLoadMaterial(std::string_view path, LoadPriority priority) {
    return AsyncLoadResource<Material>(path, priority);
}

void ResourcesManager::UnLoadResource(const std::shared_ptr<Asset>& obj) {
    if (obj) m_resLoader.UnloadResources(obj);
}

void ResourcesManager::OnUpdate() {
    AssetState& state = AssetState::instance();
    if (m_todoUnloadUnusedAssetsFlag && state.canUnloadUnuseAssets()) {
        Log::Info("unloadunusedassets do {}", Time::FrameCount());
        state.unloadOp = Resources::UnloadUnused();
        m_todoUnloadUnusedAssetsFlag = false;
    }
    if (state.isUnloadingUnusedAssets()) return;
    m_resLoader.OnUpdate();
    m_theQueue.UpdateWaitResources();
}

}  // namespace yard
