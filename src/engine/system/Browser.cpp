#include "engine/system/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace yard {

bool Browser::Open(const std::string& page) {
    const bool isAddress = page.starts_with("https://") || page.starts_with("http://");
    // An address or an absolute path: neither can be taken for an option, and no shell reads it.
    std::string target = isAddress ? page : (Files::AssetDir() / page).string();
    std::string opener = Application::Current().Config().pageOpener;
    char* const arguments[] = {opener.data(), target.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("cannot open {} with {}: {}", target, opener, std::strerror(error));
        return false;
    }
    // Some openers stay until the browser is closed.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace yard
