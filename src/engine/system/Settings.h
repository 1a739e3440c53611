// What a release may change without a new build: the shipped settings.json.
#pragma once

#include <string>

namespace yard::Settings {

/// The text of that name. A missing or unreadable one is a logged error and reads as empty.
std::string Get(const std::string& name);

}  // namespace yard::Settings
