// Emptied lists and maps, kept for the memory they have already grown.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/system/Service.h"

namespace yard {

// One shared pool for each collection type, reached through static methods; the most recently
// returned collection is handed out first.
template <class Collection>
class CollectionPool {
public:
    static constexpr std::size_t maxCount = 100;

    static void recycle(Collection&& collection) {
        // Clearing destroys the elements but leaves a vector its capacity.
        collection.clear();
        // Once 100 are held, nothing is moved, and the caller keeps its collection, now empty.
        if (_Data().size() < maxCount) _Data().push_back(std::move(collection));
    }

    static Collection alloc() {
        if (_Data().empty()) return {};
        // Moving out takes the grown memory along; `pop_back` then drops the hollow slot.
        Collection top = std::move(_Data().back());
        _Data().pop_back();
        return top;
    }

    static void gc() { _Data().clear(); }

private:
    static std::vector<Collection>& _Data() { return Service<CollectionPool>().m_data; }

    std::vector<Collection> m_data;
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;
template <class K, class T>
using DictionaryPool = CollectionPool<std::unordered_map<K, T>>;

}  // namespace yard
