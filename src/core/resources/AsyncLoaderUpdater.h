// The loads that wait, by priority, and the limited number that are in flight; its owner says how a load is done.
#pragma once

#include <deque>
#include <functional>
#include <list>
#include <unordered_map>

#include "core/resources/AsyncResourcesLoadResult.h"

namespace yard {

class AsyncLoaderUpdater {
public:
    static constexpr int kDefaultMaxLoadingCnt = 30;

    /// Behind every waiting load of the same or a higher priority.
    void insertWait(const LoadResultPtr& result);
    /// The load of that path that waits or is in flight, or null.
    LoadResultPtr FindPending(const std::string& path) const;
    /// Waiting and in flight together.
    std::size_t LoadingCount() const { return _queryProcessingMap.size(); }
    int maxLoadingCnt() const { return m_maxLoadingCnt; }
    void setMaxLoadingCnt(int cnt) { m_maxLoadingCnt = cnt; }

    /// Starts what the limit allows, then ends the loads that have finished.
    void OnUpdate();

    /// Keeps the asset of a load that ended with one.
    std::function<void(const LoadResultPtr&)> addToCache;
    /// Starts a load; false when it could not be started.
    std::function<bool(const LoadResultPtr&)> doLoad;
    /// True when the load has finished, well or badly.
    std::function<bool(const LoadResultPtr&)> updateLoadRet;
    /// Optional: told of a load that could not start or ended without an asset.
    std::function<void(const LoadResultPtr&)> onLoadFailed;

private:
    void handleWait();
    void traversalLoaders();
    void _Fail(const LoadResultPtr& result);

    std::deque<LoadResultPtr> _waitToLoad;
    std::unordered_map<std::string, LoadResultPtr> _queryProcessingMap;
    std::list<LoadResultPtr> _loadingList;
    int m_maxLoadingCnt = kDefaultMaxLoadingCnt;
};

}  // namespace yard
