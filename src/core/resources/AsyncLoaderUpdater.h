// The loads that wait, by priority, and the limited number that are in flight.
#pragma once

#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/resources/AsyncLoadResult.h"

namespace yard {

class AsyncLoaderUpdater {
public:
    static constexpr std::size_t kDefaultMaxLoadingCnt = 30;

    /// Behind every waiting load of the same or a higher priority.
    void insertWait(const LoadResultPtr& result);
    /// The load of that path that waits or is in flight, or null.
    LoadResultPtr FindPending(const std::string& path) const;
    std::size_t LoadingCount() const { return m_queryProcessingMap.size(); }

    /// Starts what the limit allows, then hands each load that has ended, well or badly, to `onFinished`.
    void OnUpdate(const std::function<void(const LoadResultPtr&)>& onFinished);

    std::size_t maxLoadingCnt = kDefaultMaxLoadingCnt;

private:
    void _StartWaiting();
    void _Finish(AsyncLoadResult& result);

    std::deque<LoadResultPtr> m_waitToLoad;
    std::vector<LoadResultPtr> m_loadingList;
    std::unordered_map<std::string, LoadResultPtr> m_queryProcessingMap;
};

}  // namespace yard
