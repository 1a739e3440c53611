// Draws a building's icon from its own bricks.
#pragma once

#include "Shell.h"

namespace yard {

/// An outlined SVG picture, 200 units square, with the building standing on its lower edge.
std::string IconOf(const Shell& shell);

}  // namespace yard
