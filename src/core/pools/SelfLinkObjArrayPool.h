// An uncapped pool whose free lists, one for each key, are linked through the pooled objects themselves.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "core/pools/ObjPoolGCHolder.h"
#include "core/pools/PoolObj.h"

namespace yard {

/// The links are the pool's to write; they join the objects of one free list while they are pooled.
template <class Key>
class ISelfLinkPoolObj : public IPoolObj<Key> {
public:
    ISelfLinkPoolObj* pre() const { return m_pre; }
    ISelfLinkPoolObj* next() const { return m_next.get(); }

private:
    friend class SelfLinkObjArrayPool;
    ISelfLinkPoolObj* m_pre = nullptr;
    std::unique_ptr<ISelfLinkPoolObj> m_next;
};

class SelfLinkObjArrayPool final : public IPoolGCInterface {
public:
    using Link = std::unique_ptr<ISelfLinkPoolObj<int>>;

    /// Every returned object is kept: `maxCnt` is not a cap.
    explicit SelfLinkObjArrayPool(std::size_t keySize, int maxCnt = 0) : m_data(keySize), _maxCnt(maxCnt) {}

    void recycle(Link obj);
    /// The oldest object of the key, or the oldest of exactly the class `type`; null when there is none.
    Link alloc(int key, const std::type_info* type = nullptr);
    void gc() override;

private:
    bool _Has(int key) const { return static_cast<std::size_t>(key) < m_data.size(); }

    std::vector<Link> m_data;
    [[maybe_unused]] int _maxCnt;
};

}  // namespace yard
