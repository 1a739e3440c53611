// An uncapped pool whose free lists, one for each key, are linked through the pooled objects themselves.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "core/pools/ObjPoolGCHolder.h"
#include "core/pools/PoolObj.h"

namespace yard {

template <class Key>
class ISelfLinkPoolObj : public IPoolObj<Key> {
private:
    friend class SelfLinkObjArrayPool;
    std::unique_ptr<ISelfLinkPoolObj> m_next;
};

class SelfLinkObjArrayPool final : public IPoolGCInterface {
public:
    using Link = std::unique_ptr<ISelfLinkPoolObj<int>>;

    explicit SelfLinkObjArrayPool(std::size_t keySize) : m_data(keySize) {}

    void recycle(Link obj);
    /// The oldest object of the key, or the oldest of exactly the class `type`; null when there is none.
    Link alloc(int key, const std::type_info* type = nullptr);
    void gc() override;

private:
    bool _Has(int key) const { return static_cast<std::size_t>(key) < m_data.size(); }

    std::vector<Link> m_data;
};

}  // namespace yard
