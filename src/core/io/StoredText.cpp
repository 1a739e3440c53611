/*
 * Reads values from the preference store and passes the damaged ones to `StoredCheck`. Each read
 * makes its own check, so a value still damaged at the next read is reported again. Counts and
 * ordinals are the general range read with fixed bounds.
 */
#include "core/io/StoredText.h"

#include <algorithm>
#include <limits>

#include "core/helpers/StringEx.h"
#include "core/io/StoredCheck.h"
#include "engine/system/Log.h"
#include "engine/system/Prefs.h"

namespace yard {

bool ReadStoredText(std::string_view key, std::string_view warning,
                    const std::function<void(const std::string&)>& read) {
    const std::string text = Prefs::GetString(key);
    // An empty text counts as absent: `read` is not called and nothing is logged.
    if (text.empty()) return false;
    try {
        read(text);
        return true;
    } catch (const std::exception&) {
        // Whatever `read` changed before it threw stays changed.
        StoredCheck::OfPref(key).Reject(fmt::format("{}{}", warning, text));
        return false;
    }
}

std::int64_t ReadStoredTime(std::string_view key) {
    // -1 stands for a text that does not parse, so "abc" and "-5" meet the same test below. An
    // absent key supplies "0" and passes without a warning.
    const std::int64_t time = StringEx::ParseInt64(Prefs::GetString(key, "0")).value_or(-1);
    if (time < 0) StoredCheck::OfPref(key).Reject(fmt::format("the stored \"{}\" is no time; it reads as 0", key));
    return std::max<std::int64_t>(time, 0);
}

int ReadStoredCount(std::string_view key) {
    return ReadStoredInRange(key, 0, std::numeric_limits<int>::max(), 0);
}

int ReadStoredOrdinal(std::string_view key) {
    return ReadStoredInRange(key, 1, std::numeric_limits<int>::max(), 1);
}

int ReadStoredInRange(std::string_view key, int lowest, int highest, int absent) {
    // `absent` is checked against the range too, so one outside the bounds would be warned of and
    // replaced by the nearest bound.
    return StoredCheck::OfPref(key).Bound(fmt::format("the stored \"{}\" is", key), Prefs::GetInt(key, absent), lowest,
                                          highest);
}

}  // namespace yard
