// File removal for the SDK.
#pragma once

#include <filesystem>

#include "engine/system/Log.h"

namespace yard::QKFileUtils {

/// Deletes a file, or a folder with all in it. A symbolic link is removed, never followed. A failure is logged.
inline void Delete(const std::filesystem::path& path) {
    std::error_code error;
    // With a trailing slash, a link would stand for the folder that it points to.
    std::filesystem::remove_all(path.has_filename() ? path : path.parent_path(), error);
    if (error) Log::Error("cannot delete {}: {}", path.string(), error.message());
}

}  // namespace yard::QKFileUtils
