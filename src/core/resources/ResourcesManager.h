// Loads content by path, at once or over the next frames, and serves the objects that wait for it.
#pragma once

#include "core/resources/AsyncLoaderUpdater.h"
#include "core/resources/IAsyncObject.h"
#include "core/resources/ResourcesLoaderBase.h"
#include "engine/resources/Template.h"

namespace yard {

class Material;
class PhysicMaterial;
struct ResourceRequest;

class ResourcesManager : public Tracked {
public:
    // Handed to the loader with the shorthands; the resource store does not look at them.
    static constexpr std::string_view kTemplateExt = ".template";
    static constexpr std::string_view kMaterialExt = ".material";
    static constexpr std::string_view kPhysicMaterialExt = ".physics";

    /// Usable at once, with the default limit of loads in flight.
    ResourcesManager();

    /// Makes a new loader, with an empty cache; loads that the earlier one had pending never finish.
    void Init(std::string_view innerPath = {}, std::string_view outerPath = {},
              int maxLoadingCnt = AsyncLoaderUpdater::kDefaultMaxLoadingCnt);

    /// Null when the asset is missing, is not a `T`, or is being loaded asynchronously.
    template <class T>
    std::shared_ptr<T> LoadResource(std::string_view path, std::string_view ext = {}) {
        return m_resLoader->LoadResources<T>(path, ext);
    }

    template <class T>
    LoadResultPtr AsyncLoadResource(std::string_view path, std::string_view ext, LoadPriority priority) {
        return m_resLoader->AsyncLoadResources<T>(path, ext, priority);
    }

    std::shared_ptr<Asset> LoadResource(std::string_view path, std::string_view ext, std::type_index assetType);
    /// Never null.
    LoadResultPtr AsyncLoadResource(std::string_view path, std::string_view ext, std::type_index assetType,
                                    LoadPriority priority);
    TemplatePtr LoadGameObject(std::string_view path);
    LoadResultPtr AsyncLoadGameObject(std::string_view path, LoadPriority priority);
    std::shared_ptr<Material> LoadMaterial(std::string_view path);
    LoadResultPtr AsyncLoadMaterial(std::string_view path, LoadPriority priority);
    std::shared_ptr<PhysicMaterial> LoadPhysicMaterial(std::string_view path);

    /// Never loads.
    std::shared_ptr<Asset> GetCache(std::string_view relativeFile) { return m_resLoader->GetCache(relativeFile); }
    void RecycleLoader(const LoadResultPtr& result) { m_resLoader->RecycleLoader(result); }
    void UnLoadResource(const std::shared_ptr<Asset>& obj, bool unloadAB = false);
    /// Happens at the first tick in which nothing is loading.
    void UnloadUnusedAssets() { _todoUnloadUnusedAssetsFlag = true; }
    /// The limit stays as `Init` set it.
    void SetLoadingTaskCnt(int cnt) { m_resLoader->SetLoadingTaskCnt(cnt); }
    void Release() { m_resLoader->Release(); }

    AsyncObjectQueue& theQueue() { return m_theQueue; }
    /// Once a frame.
    void OnUpdate();

private:
    bool _todoUnloadUnusedAssetsFlag = false;
    /// Never set: the running unload is kept in `AssetState`, which every manager heeds.
    std::shared_ptr<ResourceRequest> m_unloadUnusedAssetsOP;
    AsyncObjectQueue m_theQueue;
    std::unique_ptr<ResourcesLoaderBase> m_resLoader;
};

}  // namespace yard
