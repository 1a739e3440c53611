// Keeps reset objects under any key, first in, first out for each key.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/pools/ObjPoolGCHolder.h"
#include "core/pools/PoolObj.h"

namespace yard {

template <class KEY, class T = IPoolObj<KEY>>
class DicObjPool final : public IPoolGCInterface {
public:
    explicit DicObjPool(std::size_t maxCnt) : m_maxCnt(maxCnt) {}

    void recycle(std::unique_ptr<T> obj) {
        if (!obj) return;
        obj->reset();
        auto& list = m_data[obj->key()];
        if (list.size() < m_maxCnt) list.push_back(std::move(obj));
    }

    std::unique_ptr<T> alloc(const KEY& key) {
        const auto found = m_data.find(key);
        if (found == m_data.end() || found->second.empty()) return nullptr;
        auto oldest = std::move(found->second.front());
        found->second.erase(found->second.begin());
        return oldest;
    }

    void gc() override { m_data.clear(); }

private:
    // Vectors, because the lists are short and a deque allocates as it rolls on.
    std::unordered_map<KEY, std::vector<std::unique_ptr<T>>> m_data;
    std::size_t m_maxCnt;
};

}  // namespace yard
