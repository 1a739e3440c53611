// Base of the results of asynchronous loads: what any load reports, whatever it loads.
#pragma once

#include <memory>
#include <string>

#include "core/pools/PoolObj.h"

namespace yard {

enum class LoadPriority { eLow = 0, eNormal = 1, eHigh = 2 };
enum class LoadState { e_invalid = -1, e_downLoading = 0, e_waiting = 1, e_loading = 2, e_loaded = 3 };

class AsyncResourcesLoadResult;
/// Shared by the loader and everyone who asked for the load.
using LoadResultPtr = std::shared_ptr<AsyncResourcesLoadResult>;

class AsyncLoadResult : public INoKeyPoolObj {
public:
    bool isDone() const { return m_state == LoadState::e_loaded || m_state == LoadState::e_invalid; }
    /// Every kind of result clears its own fields and then calls its base's.
    void reset() override = 0;

    /// In lower case.
    std::string m_relativeFile;
    LoadState m_state = LoadState::e_invalid;
    LoadPriority m_loadPriority = LoadPriority::eLow;
    int nCustomData = -1;
    /// How many requests have joined.
    int m_refCount = 0;
    /// It has been given back.
    bool m_recycleFlag = false;
};

inline void AsyncLoadResult::reset() {
    m_relativeFile.clear();
    m_state = LoadState::e_invalid;
    nCustomData = -1;
    m_refCount = 0;
    m_recycleFlag = false;
}

}  // namespace yard
