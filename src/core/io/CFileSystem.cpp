/*
 * Turns a relative path into a full one by testing two folders in turn, then loads the file whole.
 * Text reads build on binary reads, which build on the path choice, so all of them share one
 * search order. The default folders sit in a single service and are handed out as mutable
 * references; while one is unset, its paths begin at "/".
 */
#include "core/io/CFileSystem.h"

#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"

namespace yard::CFileSystem {
namespace {

struct Folders {
    std::string base;
    std::string backup;
};

// The error code keeps the test from throwing. A directory or an inaccessible path counts as no
// file.
bool IsFile(const std::string& path) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable);
}

}  // namespace

std::string& BaseDir() {
    return Service<Folders>().base;
}

std::string& BackupBaseDir() {
    return Service<Folders>().backup;
}

std::string Locate(std::string_view path, std::string_view baseDir, std::string_view backUpDir) {
    const std::string primary = fmt::format("{}/{}", baseDir.empty() ? BaseDir() : baseDir, path);
    // Only the first path is tested, so the second may come back without naming a file.
    return IsFile(primary) ? primary : fmt::format("{}/{}", backUpDir.empty() ? BackupBaseDir() : backUpDir, path);
}

std::optional<std::string> ReadBinaryFile(std::string_view path, std::string_view baseDir, std::string_view backUpDir) {
    const std::string fullPath = Locate(path, baseDir, backUpDir);
    auto content = Files::Read(fullPath);
    if (!content) Log::Error("Failed FILE {} {} {}", path, fullPath, IsFile(fullPath) ? "unreadable" : "not found");
    return content;
}

std::string ReadStringFile(std::string_view path, std::string_view baseDir, std::string_view backUpDir) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A failed read and an empty file both give "" here; callers that must tell them apart need
    // `ReadBinaryFile`.
    std::string text = ReadBinaryFile(path, baseDir, backUpDir).value_or("");
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace yard::CFileSystem
