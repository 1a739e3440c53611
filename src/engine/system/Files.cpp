#include "engine/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"

namespace fs = std::filesystem;

namespace yard::Files {
namespace {

struct FailedSaves {
    std::map<fs::path, std::string> contents;
};

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

}  // namespace

const fs::path& AssetDir() {
    static const fs::path dir = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/mergeyard";
    return dir;
}

const fs::path& SaveDir() {
    return Application::Current().Config().saveDir;
}

fs::path DefaultSaveDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "mergeyard";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/mergeyard";
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool Write(const fs::path& file, std::string_view content) {
    const fs::path draft = file.string() + ".tmp";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const bool isWhole = WriteAll(descriptor, content);
    if (close(descriptor) == 0 && isWhole && rename(draft.c_str(), file.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

void Save(const fs::path& file, std::string content) {
    auto& failed = Service<FailedSaves>().contents;
    if (Write(file, content)) {
        failed.erase(file);
        return;
    }
    if (!failed.contains(file)) Log::Warning("cannot write {}; it will be tried again", file.string());
    failed[file] = std::move(content);
}

void RetryFailedSaves() {
    std::erase_if(Service<FailedSaves>().contents, [](const auto& save) { return Write(save.first, save.second); });
}

void MoveDamagedAside(const fs::path& file) {
    const std::string kept = file.string() + ".damaged";
    std::error_code error;
    fs::rename(file, kept, error);
    if (error) {
        Log::Warning("{} is damaged and cannot be moved aside: {}", file.string(), error.message());
    } else {
        Log::Warning("{} is damaged; it is kept as {}", file.string(), kept);
    }
}

}  // namespace yard::Files
