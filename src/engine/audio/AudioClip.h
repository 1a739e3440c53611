// A baked sound. Its samples are read when it is first heard.
#pragma once

#include <filesystem>

#include "engine/resources/Asset.h"

namespace yard {

class AudioClip : public Asset {
public:
    explicit AudioClip(std::filesystem::path wavFile) : file(std::move(wavFile)) {}

    const std::filesystem::path file;
};

/// Registers every file under the assets' sounds/ folder by its path there, without the extension.
void RegisterSounds();

}  // namespace yard
