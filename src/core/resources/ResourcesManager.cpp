/*
 * Forwards loading and unloading by path to the current loader; the shorthands add only the asset
 * type and an extension. The tick drives the rest: it starts a requested unload of unused assets
 * once the shared AssetState allows one, then advances the loader and after it the queue of
 * waiting objects. While an unload runs, the tick stops before both.
 */
#include "core/resources/ResourcesManager.h"

#include "core/resources/AssetState.h"
#include "core/resources/ResourcesLoader.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Material.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace yard {

ResourcesManager::ResourcesManager() {
    // Every forwarding method dereferences m_resLoader unchecked, so a loader must exist before
    // the constructor ends.
    Init();
}

void ResourcesManager::Init(std::string_view innerPath, std::string_view outerPath, int maxLoadingCnt) {
    m_resLoader = std::make_unique<ResourcesLoader>();
    m_resLoader->Init(innerPath, outerPath, maxLoadingCnt);
}

std::shared_ptr<Asset> ResourcesManager::LoadResource(std::string_view path, std::string_view ext,
                                                      std::type_index assetType) {
    return m_resLoader->LoadResources(path, ext, assetType);
}

LoadResultPtr ResourcesManager::AsyncLoadResource(std::string_view path, std::string_view ext,
                                                  std::type_index assetType, LoadPriority priority) {
    return m_resLoader->AsyncLoadResources(path, ext, assetType, priority);
}

TemplatePtr ResourcesManager::LoadGameObject(std::string_view path) {
    return LoadResource<Template>(path, kTemplateExt);
}

LoadResultPtr ResourcesManager::AsyncLoadGameObject(std::string_view path, LoadPriority priority) {
    return AsyncLoadResource<Template>(path, kTemplateExt, priority);
}

MaterialPtr ResourcesManager::LoadMaterial(std::string_view path) {
    return LoadResource<Material>(path, kMaterialExt);
}

LoadResultPtr ResourcesManager::AsyncLoadMaterial(std::string_view path, LoadPriority priority) {
    return AsyncLoadResource<Material>(path, kMaterialExt, priority);
}

std::shared_ptr<PhysicMaterial> ResourcesManager::LoadPhysicMaterial(std::string_view path) {
    return LoadResource<PhysicMaterial>(path, kPhysicMaterialExt);
}

void ResourcesManager::UnLoadResource(const std::shared_ptr<Asset>& obj, bool unloadAB) {
    if (obj) m_resLoader->UnloadResources(obj, unloadAB);
}

void ResourcesManager::OnUpdate() {
    AssetState& state = AssetState::instance();
    // The flag stays set until the state allows an unload, so requests made in the meantime merge
    // into one.
    if (_todoUnloadUnusedAssetsFlag && state.canUnloadUnuseAssets()) {
        Log::Info("unloadunusedassets do {}", Time::FrameCount());
        state._unloadOp = Resources::UnloadUnused();
        _todoUnloadUnusedAssetsFlag = false;
    }
    if (state.isUnloadingUnusedAssets()) return;  // nothing starts, ends or is served during an unload
    // The loader goes first, so that the queue is served after this tick's loading work and not a
    // tick behind it.
    m_resLoader->OnUpdate();
    m_theQueue.UpdateWaitResources();
}

}  // namespace yard
