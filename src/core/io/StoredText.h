// The guarded read of a text in the preference store.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace yard {

/// Hands the text under `key` to `read`, and answers whether there was one and `read` did not throw. A text that
/// `read` refuses is logged after `warning` and copied to `<key>.damaged`.
bool ReadStoredText(std::string_view key, std::string_view warning,
                    const std::function<void(const std::string&)>& read);

}  // namespace yard
