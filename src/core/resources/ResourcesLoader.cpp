/*
 * Loads assets by path, at once or through the updater, and caches them in two mirrored maps, path
 * to asset and asset to path. Init has to run before the first load is processed, since it
 * installs the hooks that the updater calls to start, poll and cache a load. An asynchronous
 * request joins a pending load of the same path, or else takes a result object that is completed
 * from the cache or queued.
 */
#include "core/resources/ResourcesLoader.h"

#include "core/helpers/StringEx.h"
#include "core/resources/AssetState.h"
#include "core/resources/AsyncLoadFromResourcesResult.h"
#include "engine/system/Log.h"

namespace yard {
namespace {

// Every result that this loader hands out, and so every one its updater holds, is one of these.
AsyncLoadFromResourcesResult& FromResources(const LoadResultPtr& result) {
    return static_cast<AsyncLoadFromResourcesResult&>(*result);
}

}  // namespace

void ResourcesLoader::Init(std::string_view /*innerPath*/, std::string_view /*outerPath*/, int maxLoadingCnt) {
    m_loadUpdatrer.setMaxLoadingCnt(maxLoadingCnt);
    m_loadUpdatrer.addToCache = [this](const LoadResultPtr& result) {
        addToCache(result->m_relativeFile, result->m_asset);
    };
    m_loadUpdatrer.doLoad = [this](const LoadResultPtr& result) { return doLoad(result); };
    m_loadUpdatrer.updateLoadRet = [this](const LoadResultPtr& result) { return updateLoadRet(result); };
}

std::shared_ptr<Asset> ResourcesLoader::LoadResources(std::string_view relativeFile, std::string_view /*ext*/,
                                                      std::type_index assetType) {
    if (relativeFile.empty()) {
        Log::Error("sync load res by null path");
        return nullptr;
    }
    if (auto cached = GetCache(relativeFile)) return cached;
    const std::string path = StringEx::ToLowerEx(std::string(relativeFile));
    // A path that is already loading asynchronously is refused rather than loaded twice, so the
    // caller gets null for now.
    if (m_loadUpdatrer.FindPending(path)) {
        Log::Error("{} is async loading", path);
        return nullptr;
    }
    auto asset = Resources::Load(path, assetType);
    // A failed load is not cached, so a later call asks the store again.
    if (asset) addToCache(path, asset);
    return asset;
}

LoadResultPtr ResourcesLoader::AsyncLoadResources(std::string_view relativeFile, std::string_view /*ext*/,
                                                  std::type_index assetType, LoadPriority priority) {
    std::string path = StringEx::ToLowerEx(std::string(relativeFile));
    if (LoadResultPtr pending = m_loadUpdatrer.FindPending(path)) {
        // The joined load keeps its first type and priority: asked for at eLow and then at eHigh,
        // it stays eLow with an m_refCount of 2.
        ++pending->m_refCount;
        return pending;
    }

    LoadResultPtr result = _TakeResult();
    result->m_asset = GetCache(path);
    result->m_relativeFile = std::move(path);
    result->m_assetType = assetType;
    // A reset leaves the priority as it was, so a reused result needs it set here, before
    // insertWait sorts by it.
    result->m_loadPriority = priority;
    result->m_refCount = 1;

    // Tests the argument because path has been moved from. The invalid result counts as done, so
    // an object waiting on it still gets its updateForBadResource call.
    if (relativeFile.empty()) {
        Log::Error("async load res by null path");
        result->m_state = LoadState::e_invalid;
    } else if (result->m_asset) {
        result->m_state = LoadState::e_loaded;
    } else {
        m_loadUpdatrer.insertWait(result);
    }
    return result;
}

void ResourcesLoader::UnloadResources(const std::shared_ptr<Asset>& obj, bool /*unloadAB*/) {
    if (!obj) return Log::Error("unloadresources by a null obj");
    const auto found = m_assetToRelativeFile.find(obj);
    if (found == m_assetToRelativeFile.end()) return;
    // The key for this erase lives in the found entry, so that entry has to go last. The asset
    // itself lives on while others share it.
    m_relativeFileToAsset.erase(found->second);
    m_assetToRelativeFile.erase(found);
}

void ResourcesLoader::OnUpdate() {
    m_loadUpdatrer.OnUpdate();
    ResourcesLoaderBase::OnUpdate();
}

void ResourcesLoader::RecycleLoader(const LoadResultPtr& ret) {
    ret->m_recycleFlag = true;
    // Another result may be pending for the same path; only this one's own load holds it back.
    if (ret->m_relativeFile.empty() || m_loadUpdatrer.FindPending(ret->m_relativeFile) != ret) addToRecycle(ret);
}

void ResourcesLoader::Release() {
    m_relativeFileToAsset.clear();
    m_assetToRelativeFile.clear();
}

std::shared_ptr<Asset> ResourcesLoader::GetCache(std::string_view relativeFile) {
    // The text is lowered in a member buffer, so "UI/Icon" finds "ui/icon"; calls must not
    // overlap, as they share that buffer.
    m_cacheKey = relativeFile;
    const auto found = m_relativeFileToAsset.find(StringEx::ToLower2(m_cacheKey));
    return found == m_relativeFileToAsset.end() ? nullptr : found->second;
}

bool ResourcesLoader::doLoad(const LoadResultPtr& result) {
    AsyncLoadFromResourcesResult& load = FromResources(result);
    load.m_request = Resources::LoadAsync(result->m_relativeFile, result->m_assetType);
    if (!load.m_request) {
        // It never becomes pending again, so a result given back while it waited goes to the pool now.
        if (result->m_recycleFlag) addToRecycle(result);
        return false;
    }
    // Raised only once a request exists, so a load that cannot start does not itself block the
    // unloading of unused assets.
    AssetState::instance().setIsLoadingAsset(true);
    return true;
}

bool ResourcesLoader::updateLoadRet(const LoadResultPtr& result) {
    const AsyncLoadFromResourcesResult& load = FromResources(result);
    if (result->m_state == LoadState::e_loading && !load.m_request->isDone) return false;
    result->m_asset = load.m_request->asset;
    result->m_state = result->m_asset ? LoadState::e_loaded : LoadState::e_invalid;
    if (result->m_recycleFlag) addToRecycle(result);
    return true;
}

void ResourcesLoader::addToCache(const std::string& relativeFile, const std::shared_ptr<Asset>& asset) {
    // Both maps must keep holding the same pairs, even when a path or an asset is cached anew.
    if (const auto earlier = m_relativeFileToAsset.find(relativeFile); earlier != m_relativeFileToAsset.end()) {
        // If "a" held X and now gets Y, the entry of X must go, or unloading X later would erase
        // the entry of Y.
        m_assetToRelativeFile.erase(earlier->second);
    }
    if (const auto earlier = m_assetToRelativeFile.find(asset); earlier != m_assetToRelativeFile.end()) {
        // If Y was cached under "b" before, that path is dropped, so an asset is found under its
        // newest path only.
        m_relativeFileToAsset.erase(earlier->second);
    }
    m_relativeFileToAsset[relativeFile] = asset;
    m_assetToRelativeFile[asset] = relativeFile;
}

// Only AsyncLoadFromResourcesResult objects may enter s_pool, since FromResources casts without a
// check.
LoadResultPtr ResourcesLoader::_TakeResult() {
    LoadResultPtr result = s_pool.alloc();
    return result ? result : std::make_shared<AsyncLoadFromResourcesResult>();
}

}  // namespace yard
