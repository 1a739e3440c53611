#include "core/resources/AsyncLoaderUpdater.h"

#include <algorithm>

#include "core/resources/AssetState.h"
#include "engine/system/Log.h"

namespace yard {

void AsyncLoaderUpdater::insertWait(const LoadResultPtr& result) {
    const auto isLower = [&](const LoadResultPtr& other) { return other->m_loadPriority < result->m_loadPriority; };
    m_waitToLoad.insert(std::ranges::find_if(m_waitToLoad, isLower), result);
    result->m_state = LoadState::e_waiting;
    m_queryProcessingMap[result->m_relativeFile] = result;
}

LoadResultPtr AsyncLoaderUpdater::FindPending(const std::string& path) const {
    const auto found = m_queryProcessingMap.find(path);
    return found == m_queryProcessingMap.end() ? nullptr : found->second;
}

void AsyncLoaderUpdater::OnUpdate(const std::function<void(const LoadResultPtr&)>& onFinished) {
    _StartWaiting();
    for (const LoadResultPtr& result : m_loadingList) {
        if (!result->m_request->isDone) continue;
        _Finish(*result);
        onFinished(result);
    }
    std::erase_if(m_loadingList, [](const LoadResultPtr& result) { return result->isDone(); });
}

void AsyncLoaderUpdater::_StartWaiting() {
    for (; m_loadingList.size() < maxLoadingCnt && !m_waitToLoad.empty(); m_waitToLoad.pop_front()) {
        AsyncLoadResult& result = *m_waitToLoad.front();
        result.m_request = Resources::LoadAsync(result.m_relativeFile, result.m_assetType);
        if (!result.m_request) {
            result.m_state = LoadState::e_invalid;
            m_queryProcessingMap.erase(result.m_relativeFile);
            Log::Error("load asset failed ! path : {}", result.m_relativeFile);
            continue;
        }
        result.m_state = LoadState::e_loading;
        m_loadingList.push_back(m_waitToLoad.front());
        AssetState::instance().isLoadingAsset = true;
    }
}

void AsyncLoaderUpdater::_Finish(AsyncLoadResult& result) {
    result.m_asset = result.m_request->asset;
    result.m_state = result.m_asset ? LoadState::e_loaded : LoadState::e_invalid;
    m_queryProcessingMap.erase(result.m_relativeFile);
    if (m_queryProcessingMap.empty()) AssetState::instance().isLoadingAsset = false;
}

}  // namespace yard
