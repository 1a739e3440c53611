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

    const std::vector<T>& ToList() const { return target; }

    BOOST_DESCRIBE_CLASS(Serialization, (), (target), (), ())
};

template <class TKey, class TValue>
struct Serialization<TKey, TValue> {
    std::vector<TKey> keys;
    std::vector<TValue> values;

    Serialization() = default;

    explicit Serialization(const OrderedMap<TKey, TValue>& target) {
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Entries beyond the shorter array are ignored; a repeated key is a `JsonError`.
    OrderedMap<TKey, TValue> ToDictionary() const {
        OrderedMap<TKey, TValue> target;
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            if (!target.Add(keys[i], values[i])) throw JsonError("a key is repeated");
        }
        return target;
    }

    BOOST_DESCRIBE_CLASS(Serialization, (), (keys, values), (), ())
};

}  // namespace yard
