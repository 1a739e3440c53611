// Shows a page in the player's own browser.
#pragma once

#include <string>

namespace yard::Browser {

/// `page` is a web address or the name of a shipped file. False, after a warning, when no opener could be started.
bool Open(const std::string& page);

}  // namespace yard::Browser
