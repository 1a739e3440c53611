// Loads content by path, at once or over the next frames, and serves the objects that wait for it.
#pragma once

#include "core/resources/IAsyncObject.h"
#include "core/resources/ResourcesLoader.h"
#include "engine/resources/Template.h"

namespace yard {

class Material;

class ResourcesManager : public Tracked {
public:
    void Init(std::size_t maxLoadingCnt = AsyncLoaderUpdater::kDefaultMaxLoadingCnt) {
        m_resLoader.Init(maxLoadingCnt);
    }

    /// Null when the asset is missing, is not a `T`, or is being loaded asynchronously.
    template <class T>
    std::shared_ptr<T> LoadResource(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadResource(path, typeid(T)));
    }

    template <class T>
    LoadResultPtr AsyncLoadResource(std::string_view path, LoadPriority priority) {
        return AsyncLoadResource(path, typeid(T), priority);
    }

    std::shared_ptr<Asset> LoadResource(std::string_view path, std::type_index assetType);
    LoadResultPtr AsyncLoadResource(std::string_view path, std::type_index assetType, LoadPriority priority);
    TemplatePtr LoadGameObject(std::string_view path);
    LoadResultPtr AsyncLoadGameObject(std::string_view path, LoadPriority priority);
    std::shared_ptr<Material> LoadMaterial(std::string_view path);
    LoadResultPtr AsyncLoadMaterial(std::string_view path, LoadPriority priority);

    /// Never loads.
    std::shared_ptr<Asset> GetCache(std::string_view relativeFile) { return m_resLoader.GetCache(relativeFile); }
    void RecycleLoader(const LoadResultPtr& result) { m_resLoader.RecycleLoader(result); }
    void UnLoadResource(const std::shared_ptr<Asset>& obj);
    /// Happens at the first tick in which nothing is loading.
    void UnloadUnusedAssets() { m_todoUnloadUnusedAssetsFlag = true; }
    /// The limit stays as `Init` set it.
    void SetLoadingTaskCnt(int /*cnt*/) {}
    void Release() { m_resLoader.Release(); }

    AsyncObjectQueue& theQueue() { return m_theQueue; }
    /// Once a frame.
    void OnUpdate();

private:
    bool m_todoUnloadUnusedAssetsFlag = false;
    AsyncObjectQueue m_theQueue;
    ResourcesLoader m_resLoader;
};

}  // namespace yard
