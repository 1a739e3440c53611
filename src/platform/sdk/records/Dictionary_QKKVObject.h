// SDK records to and from JSON. A field's key is its name with the first letter in lower case.
#pragma once

#include "core/io/Json.h"
#include "platform/sdk/QKUtils.h"
#include "platform/sdk/records/QKKVObject.h"

namespace yard {

/// Fields that hold nothing are left out.
template <QKRecord T>
Json KeyValues(const T& record);

/// Keys that name no field and values that do not fit are skipped; anything but an object gives a blank record.
template <QKRecord T>
T ModelObject(const Json& dict);

namespace qk_detail {

template <class T>
inline constexpr bool kIsList = boost::mp11::mp_similar<T, std::vector<int>>::value;

std::string KeyOf(std::string fieldName);

template <class T>
Json Write(const T& value) {
    if constexpr (detail::Optional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (kIsList<T>) {
        Json list = Json::array();
        for (const auto& item : value) list.push_back(Write(item));
        return list;
    } else if constexpr (QKRecord<T>) {
        return KeyValues(value);
    } else {
        return ToJson(value);
    }
}

template <class T>
std::optional<T> Read(const Json& value);

template <class E>
std::optional<E> ReadEnum(const Json& value) {
    E member{};
    if (value.is_string() && boost::describe::enum_from_string(value.get<std::string>().c_str(), member)) return member;
    if (const auto number = Read<int>(value)) return static_cast<E>(*number);
    return std::nullopt;
}

template <class List>
std::optional<List> ReadList(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    List list;
    for (const Json& item : value) {
        if (auto element = Read<typename List::value_type>(item)) list.push_back(std::move(*element));
    }
    return list;
}

template <class T>
std::optional<T> Read(const Json& value) {
    if constexpr (QKRecord<T>) {
        if (value.is_object()) return ModelObject<T>(value);
    } else if constexpr (kIsList<T>) {
        return ReadList<T>(value);
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum<T>(value);
    } else if constexpr (std::same_as<T, Json>) {
        if (value.is_object()) return std::make_optional(value);
    } else if constexpr (std::same_as<T, std::string>) {
        if (value.is_primitive()) return QKUtils::TextOf(value);
    } else if constexpr (std::same_as<T, bool>) {
        return QKUtils::BoolOf(value);
    } else if constexpr (std::same_as<T, float>) {
        return QKUtils::FloatOf(value);
    } else {
        if (const auto number = QKUtils::IntegerOf(value); number && std::in_range<T>(*number)) return T(*number);
    }
    return std::nullopt;
}

}  // namespace qk_detail

namespace QKUtils {

/// `value` as a `T`; when it does not fit, nothing for an optional `T` and the blank value for any other.
template <class T>
T ConvertObject(const Json& value) {
    if constexpr (detail::Optional<T>) {
        return qk_detail::Read<typename T::value_type>(value);
    } else {
        return qk_detail::Read<T>(value).value_or(T());
    }
}

/// A record of another type, with the fields that the two have in common.
template <QKRecord T, QKRecord From>
T ConvertObject(const From& record) {
    return ModelObject<T>(KeyValues(record));
}

}  // namespace QKUtils

template <QKRecord T>
Json KeyValues(const T& record) {
    Json dict = Json::object();
    detail::ForEachField<T>([&](auto field) {
        Json value = qk_detail::Write(record.*field.pointer);
        if (!value.is_null()) dict[qk_detail::KeyOf(field.name)] = std::move(value);
    });
    return dict;
}

template <QKRecord T>
std::string ToJSON(const T& record) {
    return JsonText(KeyValues(record));
}

template <QKRecord T>
T ModelObject(const Json& dict) {
    T record;
    if (!dict.is_object()) return record;
    for (const auto& entry : dict.items()) {
        if (entry.value().is_null()) continue;
        const std::string key = qk_detail::KeyOf(entry.key());
        detail::ForEachField<T>([&](auto field) {
            auto& target = record.*field.pointer;
            if (key != qk_detail::KeyOf(field.name)) return;
            target = QKUtils::ConvertObject<std::remove_reference_t<decltype(target)>>(entry.value());
        });
    }
    return record;
}

}  // namespace yard
