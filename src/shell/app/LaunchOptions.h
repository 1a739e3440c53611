// What the command line asks of the game itself. Reached through `Service<LaunchOptions>()`.
#pragma once

#include "gamedata/MainGameTypeDefine.h"

namespace yard {

struct LaunchOptions {
    /// `none` leaves the choice to the save.
    MainGameTypeDefine firstScene = MainGameTypeDefine::none;
    bool hasConsole = false;
};

}  // namespace yard
