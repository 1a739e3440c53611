/*
 * Parses and prints JSON text and reads the single values that the header's templates end in.
 * Numbers and booleans take one route: the value becomes text, a `StringEx` parser reads that
 * text, and a refusal becomes a `JsonError`. Because of that detour, a quoted number and a bare
 * one are read alike.
 */
#include "core/io/Json.h"

#include <fmt/format.h>

#include "core/helpers/StringEx.h"
#include "core/helpers/Util.h"

namespace yard {
namespace {

/// Writing a value out recurses, so a hostile text could otherwise exhaust the stack.
constexpr int kDeepestNesting = 64;

template <class T>
T Parsed(const Json& json, std::optional<T> (*parse)(std::string_view), std::string_view expected) {
    const std::optional<T> value = parse(ScalarText(json));
    // Throws when the parser gave nothing, so the dereference below always has a value.
    detail::ExpectJson(value.has_value(), expected, json);
    return *value;
}

// An absent axis is 0, so {"x":1} reads as (1, 0, 0). An axis that is present but null is refused
// by `ScalarText`.
float Axis(const Json& json, const char* name) {
    return json.contains(name) ? FromJson<float>(json[name]) : 0;
}

}  // namespace

Json ParseJson(std::string_view text) {
    try {
        // The callback runs during parsing, so a text that is too deep is abandoned before its
        // tree is complete. Its `JsonError` is no `Json::exception` and passes the handler below
        // unchanged.
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kDeepestNesting) throw JsonError("nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        // Without the library's own "[json.exception...]" tag.
        const std::string message = error.what();
        // Cuts after the first space. With no space, `npos + 1` wraps to 0 and the whole message
        // stays.
        throw JsonError(message.substr(message.find(' ') + 1));
    }
}

std::string JsonText(const Json& json, int indent) {
    // With the library's default handler, `dump` would throw on invalid UTF-8. The `false` leaves
    // non-ASCII characters unescaped.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string ScalarText(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    detail::ExpectJson(json.is_number() || json.is_boolean(), "a single value", json);
    // `dump` would write 1.0 as "1.0"; fmt writes "1", which a whole-number parser can take.
    return json.is_number_float() ? fmt::to_string(json.get<double>()) : json.dump();
}

namespace detail {

void ExpectJson(bool holds, std::string_view expected, const Json& found) {
    if (holds) return;
    // Arrays and objects are named by type only, which keeps the message short; a scalar is quoted
    // as JSON, as in: expected a number, found "abc".
    throw JsonError(
        fmt::format("expected {}, found {}", expected, found.is_structured() ? found.type_name() : JsonText(found)));
}

void ReadScalar(const Json& json, bool& value) {
    value = Parsed(json, StringEx::ParseBool, "true or false");
}

void ReadScalar(const Json& json, int& value) {
    value = Parsed(json, StringEx::ParseInt, "a 32-bit whole number");
}

void ReadScalar(const Json& json, std::int64_t& value) {
    value = Parsed(json, StringEx::ParseInt64, "a whole number");
}

void ReadScalar(const Json& json, float& value) {
    value = Parsed(json, StringEx::ParseFloat, "a number");
}

void ReadScalar(const Json& json, double& value) {
    value = Parsed(json, StringEx::ParseDouble, "a number");
}

void ReadScalar(const Json& json, std::string& value) {
    value = ScalarText(json);
}

void ReadScalar(const Json& json, Vec2& value) {
    // Going through `Vec3` accepts the same object and text forms.
    value = FromJson<Vec3>(json);
}

void ReadScalar(const Json& json, Vec3& value) {
    value = json.is_object() ? Vec3(Axis(json, "x"), Axis(json, "y"), Axis(json, "z"))
                             : Util::ParseVector3(ScalarText(json));
}

Json ShortestNumber(float value) {
    // Widening would write 0.1 as 0.10000000149. JSON has no infinity and no not-a-number.
    return StringEx::ParseDouble(fmt::to_string(value)).value_or(0);
}

}  // namespace detail
}  // namespace yard
