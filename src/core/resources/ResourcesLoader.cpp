#include "core/resources/ResourcesLoader.h"

#include "core/helpers/StringEx.h"
#include "engine/system/Log.h"

namespace yard {

std::shared_ptr<Asset> ResourcesLoader::LoadResources(std::string_view relativeFile, std::type_index assetType) {
    if (relativeFile.empty()) {
        Log::Error("sync load res by null path");
        return nullptr;
    }
    if (auto cached = GetCache(relativeFile)) return cached;

    const std::string path = StringEx::ToLowerEx(std::string(relativeFile));
    if (m_updater.FindPending(path)) {
        Log::Error("{} is async loading", path);
        return nullptr;
    }
    auto asset = Resources::Load(path, assetType);
    if (asset) m_relativeFileToAsset[path] = asset;
    return asset;
}

LoadResultPtr ResourcesLoader::AsyncLoadResources(std::string_view relativeFile, std::type_index assetType,
                                                  LoadPriority priority) {
    std::string path = StringEx::ToLowerEx(std::string(relativeFile));
    if (LoadResultPtr pending = m_updater.FindPending(path)) {
        ++pending->m_refCount;
        return pending;
    }

    LoadResultPtr result = m_pool.alloc();
    if (!result) result = std::make_shared<AsyncLoadResult>();
    result->m_asset = GetCache(path);
    result->m_relativeFile = std::move(path);
    result->m_assetType = assetType;
    result->m_loadPriority = priority;
    result->m_refCount = 1;

    if (relativeFile.empty()) {
        Log::Error("async load res by null path");
    } else if (result->m_asset) {
        result->m_state = LoadState::e_loaded;
    } else {
        m_updater.insertWait(result);
    }
    return result;
}

std::shared_ptr<Asset> ResourcesLoader::GetCache(std::string_view relativeFile) {
    m_cacheKey = relativeFile;
    const auto found = m_relativeFileToAsset.find(StringEx::ToLower2(m_cacheKey));
    return found == m_relativeFileToAsset.end() ? nullptr : found->second;
}

void ResourcesLoader::RecycleLoader(const LoadResultPtr& ret) {
    ret->m_recycleFlag = true;
    if (ret->isDone()) _AddToRecycle(ret);
}

void ResourcesLoader::_AddToRecycle(const LoadResultPtr& ret) {
    if (std::ranges::count(m_toRecycle, ret) == 0) m_toRecycle.push_back(ret);
}

void ResourcesLoader::UnloadResources(const std::shared_ptr<Asset>& obj) {
    if (!obj) return Log::Error("unloadresources by a null obj");
    std::erase_if(m_relativeFileToAsset,
                  [asset = obj.get()](const auto& entry) { return entry.second.get() == asset; });
}

void ResourcesLoader::OnUpdate() {
    m_updater.OnUpdate([this](const LoadResultPtr& result) {
        if (result->m_asset) m_relativeFileToAsset[result->m_relativeFile] = result->m_asset;
        if (result->m_recycleFlag) _AddToRecycle(result);
    });
    for (LoadResultPtr& result : m_toRecycle) {
        if (result.use_count() == 1) m_pool.recycle(std::move(result));
    }
    m_toRecycle.clear();
}

}  // namespace yard
