/*
 * Moves loads from a priority-ordered wait queue to a bounded in-flight list, and from there to
 * the cache or the failure hook. The map of pending loads spans both stages, so one lookup by path
 * covers them. The owner must set doLoad, updateLoadRet and addToCache before loads are processed,
 * because they are called without a test for emptiness.
 */
#include "core/resources/AsyncLoaderUpdater.h"

#include <algorithm>

#include "core/resources/AssetState.h"
#include "engine/system/Log.h"

namespace yard {

void AsyncLoaderUpdater::insertWait(const LoadResultPtr& result) {
    const auto isLower = [&](const LoadResultPtr& other) { return other->m_loadPriority < result->m_loadPriority; };
    // The first strictly lower priority marks the place, which keeps equals in arrival order: into
    // high, normal, low a new normal goes just before low.
    _waitToLoad.insert(std::ranges::find_if(_waitToLoad, isLower), result);
    result->m_state = LoadState::e_waiting;
    _queryProcessingMap[result->m_relativeFile] = result;
}

LoadResultPtr AsyncLoaderUpdater::FindPending(const std::string& path) const {
    const auto found = _queryProcessingMap.find(path);
    return found == _queryProcessingMap.end() ? nullptr : found->second;
}

void AsyncLoaderUpdater::OnUpdate() {
    // Starting comes first, so a slot freed by a finished load is taken at the next tick.
    handleWait();
    traversalLoaders();
}

void AsyncLoaderUpdater::handleWait() {
    // A load that fails to start takes no slot, so the loop goes straight on to the next. A limit
    // of 0 or less starts nothing.
    while (std::ssize(_loadingList) < m_maxLoadingCnt && !_waitToLoad.empty()) {
        const LoadResultPtr result = std::move(_waitToLoad.front());
        _waitToLoad.pop_front();
        if (!doLoad(result)) {
            _queryProcessingMap.erase(result->m_relativeFile);
            _Fail(result);
            Log::Error("load asset failed ! path : {}", result->m_relativeFile);
            continue;
        }
        result->m_state = LoadState::e_loading;
        _loadingList.push_back(result);
    }
}

void AsyncLoaderUpdater::traversalLoaders() {
    bool hasFinished = false;
    for (auto entry = _loadingList.begin(); entry != _loadingList.end();) {
        // This copy keeps the result alive once the list entry is erased.
        const LoadResultPtr result = *entry;
        if (!updateLoadRet(result)) {
            ++entry;
            continue;
        }
        hasFinished = true;
        entry = _loadingList.erase(entry);
        _queryProcessingMap.erase(result->m_relativeFile);
        if (result->m_state == LoadState::e_loaded) {
            addToCache(result);
        } else {
            _Fail(result);
        }
    }
    if (hasFinished && _queryProcessingMap.empty()) AssetState::instance().setIsLoadingAsset(false);
}

void AsyncLoaderUpdater::_Fail(const LoadResultPtr& result) {
    result->m_state = LoadState::e_invalid;
    if (onLoadFailed) onLoadFailed(result);
}

}  // namespace yard
