// Base of the shop's list cells.
#pragma once

#include "core/scenepools/ObjectCachePool.h"
#include "shell/widgets/ItemPanel.h"

namespace yard {

class PooledCell : public ObjectCache, public IPanelItem {
public:
    void ObjEnable(const std::string& key) override {
        ObjectCache::ObjEnable(key);
        Object().SetLocalScale(1);
    }

    void OnSelectItem() override {}
};

}  // namespace yard
