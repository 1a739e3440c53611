// Named random streams, apart from the game's own: every key starts the same sequence from one shared seed.
#pragma once

#include <string>

namespace yard::RandomHelper {

/// Up to but not including `max`. Draws under the empty key are logged.
int Range(int min, int max, const std::string& key);
float Range(float min, float max, const std::string& key);
int Next(const std::string& key);
/// Every stream starts over.
void InitSeed(int seed);

}  // namespace yard::RandomHelper
