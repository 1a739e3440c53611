// Loads from the engine's resource store and caches by path, in any letter case.
#pragma once

#include <string>
#include <unordered_map>

#include "core/resources/AsyncLoaderUpdater.h"
#include "core/resources/ResourcesLoaderBase.h"

namespace yard {

class ResourcesLoader final : public ResourcesLoaderBase {
public:
    using ResourcesLoaderBase::AsyncLoadResources;
    using ResourcesLoaderBase::LoadResources;

    /// The folders are not kept: the store is addressed by path and type alone.
    void Init(std::string_view innerPath, std::string_view outerPath, int maxLoadingCnt) override;
    /// Null when the asset is missing, or is being loaded asynchronously. The extension is ignored.
    std::shared_ptr<Asset> LoadResources(std::string_view relativeFile, std::string_view ext,
                                         std::type_index assetType) override;
    /// Requests for a path that is pending share one result, whatever type or priority they name.
    LoadResultPtr AsyncLoadResources(std::string_view relativeFile, std::string_view ext, std::type_index assetType,
                                     LoadPriority priority) override;
    /// Drops the asset from the cache, without destroying it; `unloadAB` is ignored.
    void UnloadResources(const std::shared_ptr<Asset>& obj, bool unloadAB) override;
    void OnUpdate() override;
    /// A result whose load is pending is handed to the pool once the load has ended.
    void RecycleLoader(const LoadResultPtr& ret) override;
    /// Empties the cache; loads under way still finish and are cached.
    void Release() override;
    std::shared_ptr<Asset> GetCache(std::string_view relativeFile) override;

private:
    bool doLoad(const LoadResultPtr& result);
    bool updateLoadRet(const LoadResultPtr& result);
    void addToCache(const std::string& relativeFile, const std::shared_ptr<Asset>& asset);
    LoadResultPtr _TakeResult();

    AsyncLoaderUpdater m_loadUpdatrer;
    std::unordered_map<std::string, std::shared_ptr<Asset>> m_relativeFileToAsset;
    std::unordered_map<std::shared_ptr<Asset>, std::string> m_assetToRelativeFile;
    /// Reused, so that a look into the cache allocates nothing.
    std::string m_cacheKey;
};

}  // namespace yard
