// Records to and from JSON. A record is a struct with a BOOST_DESCRIBE_STRUCT; its keys are its field names.
// Costly to compile: include it in source files only, and keep the descriptions there too.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/Math.h"

namespace yard {

using Json = nlohmann::ordered_json;

/// Text that is not JSON, or a value that does not fit its field; the message leads to the field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What reading does about a member that is absent or null.
enum class MissingField { KeepDefault, Fail };

Json ParseJson(std::string_view text);
/// Compact unless `indent` is 0 or more. Bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& json, int indent = -1);
/// A string as it is; a number, true or false as written. Anything else is a `JsonError`.
std::string ScalarText(const Json& json);

namespace detail {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept TextKeyedMap = std::same_as<typename T::key_type, std::string>;

template <class T, class Visit>
void ForEachField(Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(visit);
}

/// Runs `read`, and puts `place` in front of its error.
template <class Read>
void ReadAt(std::string_view place, Read read) {
    try {
        read();
    } catch (const JsonError& error) {
        throw JsonError(std::string(place) + ": " + error.what());
    }
}

void ExpectJson(bool holds, std::string_view expected, const Json& found);
void ReadScalar(const Json& json, bool& value);
void ReadScalar(const Json& json, int& value);
void ReadScalar(const Json& json, std::int64_t& value);
void ReadScalar(const Json& json, float& value);
void ReadScalar(const Json& json, double& value);
void ReadScalar(const Json& json, std::string& value);
void ReadScalar(const Json& json, Vec2& value);
void ReadScalar(const Json& json, Vec3& value);
Json ShortestNumber(float value);

}  // namespace detail

/// Enumerations become integers, vectors objects with x, y and z; an empty `std::optional` field is left out.
/// A record with `OnBeforeSerialize` is written from a copy that it has prepared.
template <class T>
Json ToJson(const T& value) {
    // The branches that read alike convert different types.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    if constexpr (std::same_as<T, Json> || std::convertible_to<T, std::string_view>) {
        return value;
    } else if constexpr (std::same_as<T, float>) {
        return detail::ShortestNumber(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return value;
    } else if constexpr (std::same_as<T, Vec2>) {
        return {{"x", ToJson(value.x)}, {"y", ToJson(value.y)}};
    } else if constexpr (std::same_as<T, Vec3>) {
        return {{"x", ToJson(value.x)}, {"y", ToJson(value.y)}, {"z", ToJson(value.z)}};
    } else if constexpr (detail::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::Record<T>) {
        const auto write = [](const T& record) {
            Json object = Json::object();
            detail::ForEachField<T>([&](auto field) {
                Json member = ToJson(record.*field.pointer);
                if (!member.is_null()) object[field.name] = std::move(member);
            });
            return object;
        };
        if constexpr (requires(T & record) { record.OnBeforeSerialize(); }) {
            T ready = value;
            ready.OnBeforeSerialize();
            return write(ready);
        } else {
            return write(value);
        }
    } else if constexpr (detail::TextKeyedMap<T>) {
        Json object = Json::object();
        for (const auto& [key, element] : value) object[key] = ToJson(element);
        return object;
    } else {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson(element));
        return array;
    }
}

/// Scalars convert through their text, so "12" reads as a number and 12 as a text; a `Vec3` may be "x,y,z".
/// Unknown members are ignored. After a `JsonError`, `value` is half read. A record's `OnAfterDeserialize` runs
/// once its fields are read.
template <class T>
void ReadJson(const Json& json, T& value, MissingField missing = MissingField::KeepDefault) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (requires { detail::ReadScalar(json, value); }) {
        detail::ReadScalar(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        detail::ReadScalar(json, number);
        value = static_cast<T>(number);
    } else if constexpr (detail::Optional<T>) {
        value.reset();
        if (!json.is_null()) ReadJson(json, value.emplace(), missing);
    } else if constexpr (detail::Record<T>) {
        detail::ExpectJson(json.is_object(), "an object", json);
        detail::ForEachField<T>([&](auto field) {
            detail::ReadAt(field.name, [&] {
                const auto member = json.find(field.name);
                if (member != json.end() && !member->is_null()) return ReadJson(*member, value.*field.pointer, missing);
                if (missing == MissingField::Fail) throw JsonError("missing");
            });
        });
        if constexpr (requires { value.OnAfterDeserialize(); }) value.OnAfterDeserialize();
    } else if constexpr (detail::TextKeyedMap<T>) {
        detail::ExpectJson(json.is_object(), "an object", json);
        value.clear();
        for (const auto& member : json.items()) {
            detail::ReadAt(member.key(), [&] { ReadJson(member.value(), value[member.key()], missing); });
        }
    } else {
        detail::ExpectJson(json.is_array(), "an array", json);
        value.clear();
        for (const Json& member : json) {
            typename T::value_type element{};
            ReadJson(member, element, missing);
            value.push_back(std::move(element));
        }
    }
}

template <class T>
T FromJson(const Json& json, MissingField missing = MissingField::KeepDefault) {
    T value{};
    ReadJson(json, value, missing);
    return value;
}

template <class T>
std::string ToJsonText(const T& value) {
    return JsonText(ToJson(value));
}

template <class T>
T FromJsonText(std::string_view text, MissingField missing = MissingField::KeepDefault) {
    return FromJson<T>(ParseJson(text), missing);
}

}  // namespace yard
