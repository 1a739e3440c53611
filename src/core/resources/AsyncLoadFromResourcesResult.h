// A load result served by the engine's resource store: the one kind that the loader hands out.
#pragma once

#include "core/resources/AsyncResourcesLoadResult.h"
#include "engine/resources/Resources.h"

namespace yard {

class AsyncLoadFromResourcesResult final : public AsyncResourcesLoadResult {
public:
    void reset() override {
        m_request = nullptr;
        m_assetName.clear();
        AsyncResourcesLoadResult::reset();
    }

    /// Null until the load starts, and when the store would not start it.
    std::shared_ptr<ResourceRequest> m_request;
    std::string m_assetName;
};

}  // namespace yard
