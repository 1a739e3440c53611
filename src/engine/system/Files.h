// The two folders the game knows, and whole-file reads and writes that survive a crash.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace yard::Files {

/// Shipped, read-only: share/mergeyard beside the program's bin folder.
const std::filesystem::path& AssetDir();
/// The persistent data folder of the running application.
const std::filesystem::path& SaveDir();
std::filesystem::path DefaultSaveDir();

std::optional<std::string> Read(const std::filesystem::path& file);

/// Writes beside `file` and renames over it, so that the old content stays until the new is whole.
bool Write(const std::filesystem::path& file, std::string_view content);

/// `Write` for saves: a failure is a warning, and the write is tried again until it succeeds.
void Save(const std::filesystem::path& file, std::string content);
void RetryFailedSaves();

/// Moves an unreadable file to `<name>.damaged`, with a warning.
void MoveDamagedAside(const std::filesystem::path& file);

}  // namespace yard::Files
