/*
 * Formats counts, times and colours as text, reads colours back, and writes JSON to disk. The
 * functions share no state; they lean on each other only for zero padding and tick conversion. Bad
 * input is met in different ways: HexToColor throws, ParseHtmlColor answers a fixed colour, and
 * SaveFile only logs a failed write, so its caller is not told.
 */
#include "core/helpers/Utility.h"

#include <charconv>

#include "core/io/Json.h"
#include "engine/input/Input.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"

namespace yard::Utility {

std::string CombineString(std::initializer_list<std::string_view> strParams) {
    return fmt::to_string(fmt::join(strParams, ""));
}

// The integer division does the cutting: 1,999,999 / 10,000 is 199, which becomes 1.99. The g
// format drops trailing zeros, so 1,000,000 shows as "1M".
std::string ConvertIntToString(int val) {
    constexpr int kMillion = 1'000'000;
    if (val < kMillion) return std::to_string(val);
    // Truncated to hundredths, never rounded up: 1,999,999 shows as 1.99M.
    // NOLINTNEXTLINE(bugprone-integer-division)
    return fmt::format("{:.7g}M", static_cast<float>(val / (kMillion / 100)) * 0.01f);
}

std::string FormatTime(int remainSeconds) {
    const int hours = remainSeconds / 3600;
    const std::string rest = FillZero(2, remainSeconds / 60 % 60) + ':' + FillZero(2, remainSeconds % 60);
    return hours > 0 ? FillZero(2, hours) + ':' + rest : rest;
}

// A longer number is never cut. The number is already text when padded, so zeros land before a
// minus sign: FillZero(4, -5) gives "00-5". fmt throws on a negative width, hence the max.
std::string FillZero(int digit, int number) {
    return fmt::format("{:0>{}}", std::to_string(number), std::max(digit, 0));
}

std::int64_t HelpGetSeconds(std::int64_t time) {
    return (time - Clock::kUnixEpochTicks) / Clock::kTicksPerSecond;
}

std::int64_t LocalSeconds() {
    return HelpGetSeconds(Clock::LocalTicks());
}

Color HexToColor(std::string_view hex) {
    constexpr std::size_t kDigits = 6;
    std::uint32_t rgb = 0;
    // The length test must come first, as from_chars is told to read six characters. Anything
    // after the sixth is ignored, but a leading '#' fails.
    if (hex.size() < kDigits ||
        std::from_chars(hex.data(), hex.data() + kDigits, rgb, 16).ptr != hex.data() + kDigits) {
        throw Error(fmt::format("\"{}\" is not a colour", hex));
    }
    return Rgb(rgb);
}

Color ParseHtmlColor(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size())) return Color(0);
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return Color(0);
    // With alpha, the low byte is the opacity and the shift leaves the colour: "#FF000080" gives
    // FF0000 with 128 / 255, about 0.5.
    return hasAlpha ? Rgb(value >> 8, static_cast<float>(value & 255) / 255) : Rgb(value);
}

std::string ColorToHex(Color color) {
    // The clamp keeps a channel within two hex digits. 0.5 gives 127.5, which rounds to 128 and is
    // written "80".
    const auto byte = [](float channel) { return std::lrint(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

bool IsInputPosInScreen() {
    return Rect{Vec2(0), Vec2(Screen::Size())}.Contains(Input::PointerPosition());
}

void SaveFile(const Json& obj, const std::filesystem::path& filePath) {
    constexpr int kIndent = 4;
    const std::string text = JsonText(obj, kIndent);
    if (Files::Write(filePath, text)) {
        Log::Warning("Save file Success {}", text);
    } else {
        Log::Error("cannot write {}", filePath.string());
    }
}

}  // namespace yard::Utility
