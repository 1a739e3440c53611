// Text helpers. Letter case means the ASCII letters, and numbers read the same in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yard::StringEx {

std::string ToLowerEx(std::string str);
std::string ToUpperEx(std::string str);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// These change their argument and answer it.
std::string& ToLower2(std::string& str);
std::string& ToUpper2(std::string& str);
std::string& Replace2(std::string& str, char oldChar, char newChar);

/// True when either text begins with the other.
bool CustomStartsWith(std::string_view a, std::string_view b);
/// True when either text ends with the other.
bool CustomEndsWith(std::string_view a, std::string_view b);
/// Writes `v` over `s` only when `s` has exactly the length for it.
bool IntToString(int v, std::string& s);

/// Empty parts are kept. The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

// Blanks around the value and a sign are allowed; anything else, or a value out of range, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace yard::StringEx
