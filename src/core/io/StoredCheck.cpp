/*
 * Replaces stored values that are out of range and preserves their source at the first fault. The
 * factories differ only in the action they capture for preserving it; bounding and rejecting share
 * that action and one flag. Use the same object for all values of one source, since a second
 * object would run the action again.
 */
#include "core/io/StoredCheck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Prefs.h"

namespace yard {
namespace {

template <class Number>
Number Nearest(Number value, Number lowest, Number highest) {
    if constexpr (std::is_floating_point_v<Number>) {
        // Comparisons with a NaN are false, so `clamp` would let it through. Infinity takes this
        // way too: within [0, 1] it reads as 0, not 1.
        if (!std::isfinite(value)) return lowest;
    }
    // `clamp` is undefined when the upper bound is below the lower; a range of 5 to 3 is treated
    // as 5 to 5.
    return std::clamp(value, lowest, std::max(lowest, highest));
}

}  // namespace

StoredCheck StoredCheck::OfPref(std::string_view key) {
    // The key is copied because the view may end before the action runs.
    return StoredCheck([key = std::string(key)] { Prefs::KeepDamaged(key); });
}

StoredCheck StoredCheck::OfPrefs(std::vector<std::string> keys) {
    return StoredCheck([keys = std::move(keys)] {
        for (const std::string& key : keys) Prefs::KeepDamaged(key);
    });
}

StoredCheck StoredCheck::OfFile(const std::filesystem::path& file) {
    return StoredCheck([file] { Files::CopyDamagedAside(file, "holds a value out of its range"); });
}

int StoredCheck::Bound(std::string_view what, int value, int lowest, int highest) {
    const int sound = Nearest(value, lowest, highest);
    if (sound != value) Reject(fmt::format("{} {}; it reads as {}", what, value, sound));
    return sound;
}

float StoredCheck::Bound(std::string_view what, float value, float lowest, float highest) {
    const float sound = Nearest(value, lowest, highest);
    // A NaN differs from every number, so it is reported as well.
    if (sound != value) Reject(fmt::format("{} {}; it reads as {}", what, value, sound));
    return sound;
}

void StoredCheck::Reject(std::string_view warning) {
    Log::Warning("{}", warning);
    // The flag falls only after the action returns, so if that throws, the next fault tries again.
    if (m_isSound) m_keepAside();
    m_isSound = false;
}

}  // namespace yard
