// File removal for the SDK.
#pragma once

#include <filesystem>

namespace yard::QKFileUtils {

/// Deletes a file, or a folder with all in it. A symbolic link is removed, never followed.
inline void Delete(const std::filesystem::path& path) {
    // With a trailing slash, a link would stand for the folder that it points to.
    std::filesystem::remove_all(path.has_filename() ? path : path.parent_path());
}

}  // namespace yard::QKFileUtils
