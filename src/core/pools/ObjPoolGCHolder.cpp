#include "core/pools/ObjPoolGCHolder.h"

#include <algorithm>

namespace yard {

IPoolGCInterface::IPoolGCInterface() {
    ObjPoolGCHolder::instance().RegPool(*this);
}

void ObjPoolGCHolder::RegPool(IPoolGCInterface& pool) {
    std::erase_if(m_pools, [&](const auto& known) { return !known || known.Get() == &pool; });
    m_pools.emplace_back(pool);
}

void ObjPoolGCHolder::GC() {
    // A copy, because a pooled object may own pools of its own.
    for (const auto& pool : std::vector(m_pools)) {
        if (pool) pool->gc();
    }
}

}  // namespace yard
