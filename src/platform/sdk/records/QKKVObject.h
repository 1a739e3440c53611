// Base of the records that the SDK exchanges with its native side. Dictionary_QKKVObject.h maps them to and from JSON.
#pragma once

#include <boost/describe/class.hpp>
#include <concepts>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace yard {

/// The native side tells a missing text or list from an empty one.
using QKText = std::optional<std::string>;
template <class T>
using QKList = std::optional<std::vector<T>>;
/// Where the SDK takes or gives a JSON object, null stands for "none".
using Json = nlohmann::ordered_json;

struct QKKVObject {
    /// JSON keys that go under another name; no record has any.
    static std::map<std::string, std::string> PropertyMaps() { return {}; }
};
BOOST_DESCRIBE_STRUCT(QKKVObject, (), ())

template <class T>
concept QKRecord = std::derived_from<T, QKKVObject>;

}  // namespace yard
