// The commands of play scripts; docs/testing.md lists them.
#pragma once

#include <string_view>

namespace yard {

class Game;

/// Throws, naming the line, at the first command that does not hold.
void RunPlayScript(Game& game, std::string_view script);

}  // namespace yard
