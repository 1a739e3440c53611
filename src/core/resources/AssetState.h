// What all resource managers must agree on: unused assets are never unloaded while a load runs.
#pragma once

#include "core/access/Singleton.h"
#include "engine/resources/Resources.h"

namespace yard {

class AssetState : public Singleton<AssetState> {
public:
    bool isLoadingAsset() const { return _isLoadingAsset; }
    void setIsLoadingAsset(bool isLoading) { _isLoadingAsset = isLoading; }
    bool isUnloadingUnusedAssets() const { return _unloadOp && !_unloadOp->isDone; }
    bool canUnloadUnuseAssets() const { return !_isLoadingAsset && !isUnloadingUnusedAssets(); }

    /// The running unload of unused assets, or null.
    std::shared_ptr<ResourceRequest> _unloadOp;

private:
    bool _isLoadingAsset = false;
};

}  // namespace yard
