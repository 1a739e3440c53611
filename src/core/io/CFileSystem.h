// Reads a data file from the save folder or, when it has none of that name, from the shipped assets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yard::CFileSystem {

/// The persistent data folder; set by the start-up load.
std::string& BaseDir();
/// The shipped assets; set by the start-up load.
std::string& BackupBaseDir();

/// The file that a read of `path` opens. A folder given here replaces the one above.
std::string Locate(std::string_view path, std::string_view baseDir = {}, std::string_view backUpDir = {});
/// Nothing, after an error entry, when the file cannot be read.
std::optional<std::string> ReadBinaryFile(std::string_view path, std::string_view baseDir = {},
                                          std::string_view backUpDir = {});
/// Empty, after an error entry, when the file cannot be read.
std::string ReadStringFile(std::string_view path, std::string_view baseDir = {}, std::string_view backUpDir = {});

}  // namespace yard::CFileSystem
