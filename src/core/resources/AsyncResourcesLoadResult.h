// A load result that brings an asset of a requested type.
#pragma once

#include <typeindex>

#include "core/resources/AsyncLoadResult.h"
#include "engine/resources/Asset.h"

namespace yard {

class AsyncResourcesLoadResult : public AsyncLoadResult {
public:
    const std::shared_ptr<Asset>& asset() const { return m_asset; }
    std::type_index assetType() const { return m_assetType; }
    void reset() override = 0;

    std::shared_ptr<Asset> m_asset;
    std::type_index m_assetType = typeid(Asset);
};

inline void AsyncResourcesLoadResult::reset() {
    m_asset = nullptr;
    m_assetType = typeid(Asset);
    AsyncLoadResult::reset();
}

}  // namespace yard
