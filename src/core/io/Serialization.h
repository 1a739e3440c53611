// The stored forms of a list, {"target":[...]}, and of a map, {"keys":[...],"values":[...]}.
#pragma once

#include "core/helpers/OrderedMap.h"
#include "core/io/Json.h"

namespace yard {

template <class... T>
struct Serialization;

template <class T>
struct Serialization<T> {
    std::vector<T> target;

    Serialization() = default;
    explicit Serialization(std::vector<T> target) : target(std::move(target)) {}

    const std::vector<T>& ToList() const { return target; }

    BOOST_DESCRIBE_CLASS(Serialization, (), (target), (), ())
};

template <class TKey, class TValue>
struct Serialization<TKey, TValue> {
    std::vector<TKey> keys;
    std::vector<TValue> values;
    /// Not written: `keys` and `values` stand for it.
    OrderedMap<TKey, TValue> target;

    Serialization() = default;
    explicit Serialization(OrderedMap<TKey, TValue> target) : target(std::move(target)) {}

    /// Called before writing: equal positions form a pair, in the map's order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Called after reading. Entries beyond the shorter array are ignored; a repeated key is a `JsonError`.
    void OnAfterDeserialize() {
        target = {};
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            if (!target.Add(keys[i], values[i])) throw JsonError("a key is repeated");
        }
    }

    const OrderedMap<TKey, TValue>& ToDictionary() const { return target; }

    BOOST_DESCRIBE_CLASS(Serialization, (), (keys, values), (), ())
};

}  // namespace yard
