/*
 * Walks the sounds folder and its subfolders and registers a factory for each .wav file, so clips
 * are not built during the walk; `ui/tap.wav` becomes `ui/tap`.
 */
#include "engine/audio/AudioClip.h"

#include "engine/resources/Resources.h"
#include "engine/system/Files.h"

namespace yard {

void RegisterSounds() {
    const std::filesystem::path folder = Files::AssetDir() / "sounds";
    std::error_code noFolder;
    // With the error code, a missing folder yields an empty walk instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".wav") continue;
        Resources::Register<AudioClip>(file.lexically_relative(folder).replace_extension().string(),
                                       [file] { return std::make_shared<AudioClip>(file); });
    }
}

}  // namespace yard
