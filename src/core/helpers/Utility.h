// Shared helpers: merge numbers, clock texts, calendar seconds and colours.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/system/Math.h"

namespace yard::Utility {

std::string CombineString(std::initializer_list<std::string_view> strParams);
/// The number on a ball or piece: its digits, or "1.04M" from a million on.
std::string ConvertIntToString(int val);
/// "59:59", then "01:00:00"; the hours do not wrap.
std::string FormatTime(int remainSeconds);
std::string FillZero(int digit, int number);

/// Calendar ticks to whole seconds since 1970.
std::int64_t HelpGetSeconds(std::int64_t time);
/// The local clock, counted from its own 1970.
std::int64_t LocalSeconds();

/// Reads "RRGGBB" at the start of the text; throws an `Error` when it is not there.
Color HexToColor(std::string_view hex);
/// "#RRGGBB" or "#RRGGBBAA"; any other text gives transparent black.
Color ParseHtmlColor(std::string_view text);
/// "RRGGBBAA".
std::string ColorToHex(Color color);

bool IsInputPosInScreen();
/// Writes `obj`, a record's `ToJson`, indented.
void SaveFile(const nlohmann::ordered_json& obj, const std::filesystem::path& filePath);

}  // namespace yard::Utility
