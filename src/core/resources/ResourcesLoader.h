// Loads from the engine's resource store and caches by path, in any letter case.
#pragma once

#include <string_view>

#include "core/pools/StackObjPool.h"
#include "core/resources/AsyncLoaderUpdater.h"

namespace yard {

class ResourcesLoader {
public:
    void Init(std::size_t maxLoadingCnt) { m_updater.maxLoadingCnt = maxLoadingCnt; }

    /// Null when the asset is missing, or is being loaded asynchronously.
    std::shared_ptr<Asset> LoadResources(std::string_view relativeFile, std::type_index assetType);
    /// Never null. Requests for a path that is pending share one result.
    LoadResultPtr AsyncLoadResources(std::string_view relativeFile, std::type_index assetType, LoadPriority priority);
    std::shared_ptr<Asset> GetCache(std::string_view relativeFile);
    /// The result is reused once its load has ended, but only if nobody else holds it by then.
    void RecycleLoader(const LoadResultPtr& ret);
    /// Drops the asset from the cache.
    void UnloadResources(const std::shared_ptr<Asset>& obj);
    /// Empties the cache; loads under way still finish.
    void Release() { m_relativeFileToAsset.clear(); }
    void OnUpdate();

private:
    static constexpr std::size_t kMaxPooledResults = 100;

    void _AddToRecycle(const LoadResultPtr& ret);

    AsyncLoaderUpdater m_updater;
    std::unordered_map<std::string, std::shared_ptr<Asset>> m_relativeFileToAsset;
    std::vector<LoadResultPtr> m_toRecycle;
    StackObjPool<AsyncLoadResult, LoadResultPtr> m_pool{kMaxPooledResults};
    /// Reused, so that a look into the cache allocates nothing.
    std::string m_cacheKey;
};

}  // namespace yard
