// A map that lists its entries in the order they were added.
#pragma once

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace yard {

/// Adding an entry may move the others.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    const V* Find(const K& key) const {
        const auto found = m_positions.find(key);
        return found == m_positions.end() ? nullptr : &m_entries[found->second].second;
    }

    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// False, and nothing changes, when the key is there already.
    bool Add(const K& key, V value) {
        if (!m_positions.emplace(key, m_entries.size()).second) return false;
        m_entries.emplace_back(key, std::move(value));
        return true;
    }

    V& operator[](const K& key) {
        if (!contains(key)) Add(key, V());
        return *Find(key);
    }

    void clear() { *this = OrderedMap(); }
    bool contains(const K& key) const { return m_positions.contains(key); }
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    std::vector<std::pair<K, V>> m_entries;
    std::unordered_map<K, std::size_t> m_positions;
};

}  // namespace yard
