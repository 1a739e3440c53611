// Play as a user without root's rights, in a folder that can be made read-only: tests run as root, who may write
// anywhere.
#pragma once

#include <functional>
#include <string>

namespace yard {

class TempDir;

/// Runs `play` in a child process as a user without root's rights, who owns `folder`, and answers what the child
/// wrote to standard error, the log's warnings among it. Throws when the child fails.
std::string AsPlayer(const TempDir& folder, const std::function<void()>& play);

/// Takes the owner's right to write from the folder and the files in it, or gives it back.
void SetReadOnly(const TempDir& folder, bool isReadOnly);

}  // namespace yard
