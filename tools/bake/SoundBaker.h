// Synthesises a sound recipe into a WAV file. The recipe language is described in assets/sounds/README.md.
#pragma once

#include <filesystem>

namespace yard {

/// Throws when the recipe cannot be read or the file cannot be written.
void BakeSound(const std::filesystem::path& recipe, const std::filesystem::path& wav);

}  // namespace yard
