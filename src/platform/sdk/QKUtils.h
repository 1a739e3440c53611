// Helpers shared by the SDK layer. `ConvertObject` lives with the record mapping, in Dictionary_QKKVObject.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/system/Native.h"
#include "platform/sdk/records/QKKVObject.h"

namespace yard::QKUtils {

/// Unix milliseconds.
std::int64_t Timestamp();
/// {"device": what the launch event says about the hardware}.
Json DeviceExtAttrs();
/// Calls an optional hook; a class or method that does not exist is silently skipped.
void InvokeStatic(std::string_view className, std::string_view methodName, const NativeArgs& args);

std::string GZip(std::string_view bytes);
/// Nothing for bytes that are not one whole gzip stream.
std::optional<std::string> DeGZip(std::string_view bytes);

/// Null for any text that is not a JSON object.
Json ReadObject(const QKText& text);
/// Null when `object` is no object or lacks the key.
const Json& Member(const Json& object, const std::string& key);

// A JSON value read leniently, whichever way the other side chose to write it.
QKText TextOf(const Json& value);
std::optional<bool> BoolOf(const Json& value);
std::optional<std::int64_t> IntegerOf(const Json& value);
std::optional<float> FloatOf(const Json& value);

}  // namespace yard::QKUtils
