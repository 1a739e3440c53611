// How hard the 2D physics works at each step; the world and its yardstick share it.
#pragma once

namespace yard {

inline constexpr int kVelocityIterations = 10;
inline constexpr int kPositionIterations = 6;

}  // namespace yard
