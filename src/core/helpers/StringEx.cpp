/*
 * Changes case, compares, splits, trims and parses text. Case handling goes through `Lower` and
 * `Upper`, and number parsing through `ParseNumber`, which trims first. Failed parsing gives no
 * value instead of throwing.
 */
#include "core/helpers/StringEx.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace yard::StringEx {
namespace {

constexpr int kCaseDistance = 'a' - 'A';

// Changes ASCII letters only and ignores the locale, so the bytes of other UTF-8 characters pass
// through intact.
char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter + kCaseDistance) : letter;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - kCaseDistance) : letter;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a leading plus, so it is removed here, except in "+-5", which would
    // otherwise pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12a" fails, as does a number out of range. The last test
    // refuses "inf" and "nan", which the floating-point parser accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string ToLowerEx(std::string str) {
    // `ToLower2` returns a reference, so without the move the string would be copied.
    return std::move(ToLower2(str));
}

std::string ToUpperEx(std::string str) {
    return std::move(ToUpper2(str));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string& ToLower2(std::string& str) {
    std::ranges::transform(str, str.begin(), Lower);
    return str;
}

std::string& ToUpper2(std::string& str) {
    std::ranges::transform(str, str.begin(), Upper);
    return str;
}

std::string& Replace2(std::string& str, char oldChar, char newChar) {
    std::ranges::replace(str, oldChar, newChar);
    return str;
}

// True when either text begins with the other, so the order of arguments does not matter.
bool CustomStartsWith(std::string_view a, std::string_view b) {
    return a.starts_with(b) || b.starts_with(a);
}

bool CustomEndsWith(std::string_view a, std::string_view b) {
    return a.ends_with(b) || b.ends_with(a);
}

// Writes only when the length stays the same, minus sign included: 42 replaces "07", but leaves
// "7" alone and answers false.
bool IntToString(int v, std::string& s) {
    const std::string digits = std::to_string(v);
    if (digits.size() != s.size()) return false;
    s = digits;
    return true;
}

// Empty parts are kept: "a,,b" gives three, and an empty text gives one. The parts point into the
// caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // In a text of blanks alone nothing is found, and `npos` + 1 wraps to 0, which gives an empty
    // result.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

}  // namespace yard::StringEx
