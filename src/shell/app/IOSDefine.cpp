/*
 * Answers questions about a device from its model identifier in two ways. The tier comes from an
 * exact match in a table, while vibration, the vertical offset and the special-phone check compare
 * the numbers parsed out of the identifier. Anything that is not a phone parses to zeros and so
 * fails all of those comparisons.
 */
#include "shell/app/IOSDefine.h"

#include <algorithm>
#include <vector>

#include "core/helpers/StringEx.h"
#include "engine/system/Log.h"

namespace yard::IOSDefine {
namespace {

struct Tier {
    QualityLv level;
    std::vector<std::string_view> models;
};

// Matched as whole strings, so each variant needs its own entry: listing "iPhone8,1" does nothing
// for "iPhone8,4".
const Tier IosDeviceToQualityLv[] = {
    {QualityLv::low,
     {"iPhone1,1", "iPhone1,2", "iPhone3,1", "iPhone3,3", "iPhone4,1", "iPhone5,1", "iPhone5,2", "iPhone5,3",
      "iPhone5,4", "iPad1,1",   "iPad2,1",   "iPad2,2",   "iPad2,3",   "iPad2,4",   "iPad2,5",   "iPad2,6",
      "iPad2,7",   "iPad3,1",   "iPad3,2",   "iPad3,3",   "iPad3,4",   "iPad3,5",   "iPad3,6"}},
    {QualityLv::medium,
     {"iPhone6,1", "iPhone6,2", "iPad4,1", "iPad4,2", "iPad4,3", "iPad4,4", "iPad4,5", "iPad4,6", "iPad4,7", "iPad4,8",
      "iPad4,9"}},
    {QualityLv::high,
     {"iPhone7,1", "iPhone7,2",  "iPhone8,1",  "iPhone8,2",  "iPhone8,4",  "iPhone9,1",  "iPhone9,2",  "iPhone9,3",
      "iPhone9,4", "iPhone10,1", "iPhone10,2", "iPhone10,3", "iPhone10,4", "iPhone10,5", "iPhone10,6", "iPad5,1",
      "iPad5,2",   "iPad5,3",    "iPad5,4",    "iPad6,3",    "iPad6,4",    "iPad6,7",    "iPad6,8",    "iPad6,11",
      "iPad6,12",  "iPad7,1",    "iPad7,2",    "iPad7,3",    "iPad7,4",    "iPad7,5",    "iPad7,6"}},
};

struct PhoneModel {
    int generation = 0;
    int variant = 0;
};

/// Zeros for anything but a phone.
PhoneModel ParsePhone(std::string_view dev) {
    constexpr std::string_view kPhone = "iPhone";
    if (dev.find(kPhone) == dev.npos) return {};
    // "iPhone10,3" leaves "10,3", which splits into generation 10 and variant 3. A number that is
    // missing or unreadable counts as 0.
    const auto numbers = StringEx::Split(dev.substr(kPhone.size()), ',');
    const auto number = [&](std::size_t i) {
        return i < numbers.size() ? StringEx::ParseInt(numbers[i]).value_or(0) : 0;
    };
    Log::Info("{}", number(0));
    return {number(0), number(1)};
}

}  // namespace

QualityLv GetDeviceLevel(std::string_view dev) {
    for (const Tier& tier : IosDeviceToQualityLv) {
        if (std::ranges::count(tier.models, dev) > 0) return tier.level;
    }
    return QualityLv::high;
}

bool IsSupportVibrate(std::string_view dev) {
    // True from "iPhone9,1" on; "iPhone8,4" and every iPad give false.
    return ParsePhone(dev).generation > 8;
}

int GetOffsetY(std::string_view dev) {
    constexpr int kNotchHeight = 50;
    const auto [generation, variant] = ParsePhone(dev);
    // Generation 10 is mixed, so its variant decides: "iPhone10,3" gets 50 and "iPhone10,4" gets
    // 0. Any later generation gets 50 whatever its variant.
    const bool hasNotch = generation > 10 || (generation == 10 && (variant == 3 || variant == 6));
    return hasNotch ? kNotchHeight : 0;
}

bool Isspecialphone(std::string_view dev) {
    return ParsePhone(dev).generation > 9;
}

}  // namespace yard::IOSDefine
