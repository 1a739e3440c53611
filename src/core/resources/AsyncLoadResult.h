// One asynchronous load, shared by the loader and everyone who asked for it.
#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "core/pools/PoolObj.h"
#include "engine/resources/Resources.h"

namespace yard {

enum class LoadPriority { eLow = 0, eNormal = 1, eHigh = 2 };
enum class LoadState { e_invalid = -1, e_downLoading = 0, e_waiting = 1, e_loading = 2, e_loaded = 3 };

struct AsyncLoadResult final : INoKeyPoolObj {
    bool isDone() const { return m_state == LoadState::e_loaded || m_state == LoadState::e_invalid; }
    const std::shared_ptr<Asset>& asset() const { return m_asset; }
    std::type_index assetType() const { return m_assetType; }
    void reset() override { *this = {}; }

    /// In lower case.
    std::string m_relativeFile;
    LoadState m_state = LoadState::e_invalid;
    LoadPriority m_loadPriority = LoadPriority::eLow;
    int nCustomData = -1;
    /// How many requests have joined.
    int m_refCount = 0;
    /// It has been given back.
    bool m_recycleFlag = false;
    std::shared_ptr<Asset> m_asset;
    std::type_index m_assetType = typeid(Asset);
    std::shared_ptr<ResourceRequest> m_request;
};

// The store is the only source of loads, so one class is the whole family of results.
using AsyncResourcesLoadResult = AsyncLoadResult;
using AsyncLoadFromResourcesResult = AsyncLoadResult;
using LoadResultPtr = std::shared_ptr<AsyncLoadResult>;

}  // namespace yard
