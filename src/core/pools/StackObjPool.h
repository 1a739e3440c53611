// Keeps reset objects for reuse, last in, first out.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "core/pools/ObjPoolGCHolder.h"
#include "core/pools/PoolObj.h"

namespace yard {

template <class T = INoKeyPoolObj, class Pointer = std::unique_ptr<T>>
class StackObjPool final : public IPoolGCInterface {
public:
    explicit StackObjPool(std::size_t size) : maxCount(size) {}

    void recycle(Pointer obj) {
        if (!obj) return;
        obj->reset();
        if (m_data.size() < maxCount) m_data.push_back(std::move(obj));
    }

    /// Null when the pool is empty.
    Pointer alloc() {
        if (m_data.empty()) return nullptr;
        Pointer top = std::move(m_data.back());
        m_data.pop_back();
        return top;
    }

    /// The top object when it is a `Wanted`; otherwise that one is let go and a new one made.
    template <class Wanted = T>
    std::unique_ptr<Wanted> allocT() {
        Pointer top = alloc();
        if (!dynamic_cast<Wanted*>(top.get())) return std::make_unique<Wanted>();
        return std::unique_ptr<Wanted>(static_cast<Wanted*>(top.release()));
    }

    void gc() override { m_data.clear(); }
    std::size_t Count() const { return m_data.size(); }

    const std::size_t maxCount;

private:
    std::vector<Pointer> m_data;
};

}  // namespace yard
