// Puts the game into a running application; its first frame then starts it.
#pragma once

#include "shell/app/LaunchOptions.h"

namespace yard {

void Launch(const LaunchOptions& options);

}  // namespace yard
