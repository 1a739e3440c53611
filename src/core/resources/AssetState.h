// What all resource managers must agree on: unused assets are never unloaded while a load runs.
#pragma once

#include "core/access/Singleton.h"
#include "engine/resources/Resources.h"

namespace yard {

struct AssetState : Singleton<AssetState> {
    bool isUnloadingUnusedAssets() const { return unloadOp && !unloadOp->isDone; }
    bool canUnloadUnuseAssets() const { return !isLoadingAsset && !isUnloadingUnusedAssets(); }

    bool isLoadingAsset = false;
    std::shared_ptr<ResourceRequest> unloadOp;
};

}  // namespace yard
