// Keeps reset objects under small integer keys, last in, first out for each key.
#pragma once

#include <memory>
#include <vector>

#include "core/pools/ObjPoolGCHolder.h"
#include "core/pools/PoolObj.h"

namespace yard {

template <class T = IPoolObj<int>>
class ObjArrayPool final : public IPoolGCInterface {
public:
    // The number of keys is fixed here: a `keySize` of 4 admits keys 0 to 3. `maxCnt` limits each
    // key separately.
    ObjArrayPool(std::size_t keySize, std::size_t maxCnt) : m_data(keySize), m_maxCnt(maxCnt) {}

    void recycle(std::unique_ptr<T> obj) {
        if (!obj) return;
        // Reset comes before the key is read, so `reset` must leave the key usable.
        obj->reset();
        const std::size_t key = obj->key();
        // A negative key converts to a huge unsigned number and fails the first test. An object
        // that is not kept is destroyed on return.
        if (key < m_data.size() && m_data[key].size() < m_maxCnt) m_data[key].push_back(std::move(obj));
    }

    std::unique_ptr<T> alloc(int key) {
        if (static_cast<std::size_t>(key) >= m_data.size() || m_data[key].empty()) return nullptr;
        auto newest = std::move(m_data[key].back());
        m_data[key].pop_back();
        return newest;
    }

    void gc() override {
        // Empties the lists one by one, because clearing `m_data` itself would put every key out
        // of range.
        for (auto& list : m_data) list.clear();
    }

private:
    std::vector<std::vector<std::unique_ptr<T>>> m_data;
    std::size_t m_maxCnt;
};

}  // namespace yard
