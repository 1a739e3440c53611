// The guarded read of a text in the preference store.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace yard {

/// Hands the text under `key` to `read`, and answers whether there was one and `read` did not throw. A text that
/// `read` refuses is logged after `warning` and copied to `<key>.damaged`.
bool ReadStoredText(std::string_view key, std::string_view warning,
                    const std::function<void(const std::string&)>& read);

/// A moment stored as decimal text; 0 when it is absent or, with a warning, unreadable or negative.
std::int64_t ReadStoredTime(std::string_view key);

/// A number of things; 0 when it is absent or, kept aside with a warning, unreadable or negative.
int ReadStoredCount(std::string_view key);

/// A level or stage, counted from 1; 1 when it is absent or, kept aside with a warning, unreadable or lower.
int ReadStoredOrdinal(std::string_view key);

/// A number with a sound range: `absent` when there is none, `absent` too when it is unreadable, and the nearest
/// bound when it lies outside; either is kept aside with a warning.
int ReadStoredInRange(std::string_view key, int lowest, int highest, int absent);

}  // namespace yard
