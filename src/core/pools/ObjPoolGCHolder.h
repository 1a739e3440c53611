// Knows every instance pool, so that all of them can be emptied at once.
#pragma once

#include <vector>

#include "core/access/Singleton.h"

namespace yard {

/// A pool registers by being constructed.
class IPoolGCInterface : public Tracked {
public:
    IPoolGCInterface(const IPoolGCInterface&) = delete;
    IPoolGCInterface& operator=(const IPoolGCInterface&) = delete;

    /// Lets go of every pooled object.
    virtual void gc() = 0;

protected:
    IPoolGCInterface();
    ~IPoolGCInterface() = default;
};

class ObjPoolGCHolder : public Singleton<ObjPoolGCHolder> {
public:
    void RegPool(IPoolGCInterface& pool);
    void GC();

private:
    std::vector<Ref<IPoolGCInterface>> m_pools;
};

}  // namespace yard
