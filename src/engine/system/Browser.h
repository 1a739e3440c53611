// Shows a page in the player's own browser.
#pragma once

#include <functional>
#include <string>

namespace yard::Browser {

/// `page` is a web address or the name of a shipped file. False, after a warning, when no opener could be started.
/// `onFailed` runs on the main thread, after a warning, when the opener could not be started or ends with an error.
bool Open(const std::string& page, std::function<void()> onFailed = {});

}  // namespace yard::Browser
