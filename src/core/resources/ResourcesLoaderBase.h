// What a resource manager asks of the loader behind it, so that another source of assets can stand in its place;
// it keeps the pool of load results and the results given back since the last tick.
#pragma once

#include <string_view>
#include <unordered_set>

#include "core/pools/StackObjPool.h"
#include "core/resources/AsyncResourcesLoadResult.h"

namespace yard {

class ResourcesLoaderBase {
public:
    static constexpr std::size_t kMaxPooledResults = 100;

    virtual ~ResourcesLoaderBase() = default;

    virtual void Init(std::string_view innerPath, std::string_view outerPath, int maxLoadingCnt) = 0;

    /// Null also when the asset is not a `T`.
    template <class T>
    std::shared_ptr<T> LoadResources(std::string_view relativeFile, std::string_view ext) {
        return std::dynamic_pointer_cast<T>(LoadResources(relativeFile, ext, typeid(T)));
    }

    template <class T>
    LoadResultPtr AsyncLoadResources(std::string_view relativeFile, std::string_view ext, LoadPriority priority) {
        return AsyncLoadResources(relativeFile, ext, typeid(T), priority);
    }

    virtual std::shared_ptr<Asset> LoadResources(std::string_view relativeFile, std::string_view ext,
                                                 std::type_index assetType) = 0;
    /// Never null.
    virtual LoadResultPtr AsyncLoadResources(std::string_view relativeFile, std::string_view ext,
                                             std::type_index assetType, LoadPriority priority) = 0;
    virtual void UnloadResources(const std::shared_ptr<Asset>& obj, bool unloadAB) = 0;
    /// Hands the results given back since the last tick to the pool.
    virtual void OnUpdate();
    virtual void RecycleLoader(const LoadResultPtr& ret) = 0;
    virtual void Release() = 0;
    virtual std::shared_ptr<Asset> GetCache(std::string_view relativeFile) = 0;
    virtual void SetLoadingTaskCnt(int /*cnt*/) {}

protected:
    /// A result given twice before the tick reaches the pool once.
    void addToRecycle(const LoadResultPtr& ret) { _toRecycle.insert(ret); }

    std::unordered_set<LoadResultPtr> _toRecycle;
    /// One for each loader.
    StackObjPool<AsyncResourcesLoadResult, LoadResultPtr> s_pool{kMaxPooledResults};
};

}  // namespace yard
