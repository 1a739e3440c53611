#include "engine/system/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/scene/Routine.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"

namespace yard {
namespace {

enum class OpenerState { Running, Succeeded, Failed };
using SharedState = std::shared_ptr<std::atomic<OpenerState>>;

/// Hears, on the main thread, how each opener that is watched has ended.
class Openings final : public Tracked {
public:
    Routine Watch(SharedState state, std::string target, std::function<void()> onFailed) {
        while (*state == OpenerState::Running) co_yield NextFrame();
        if (*state == OpenerState::Succeeded) co_return;
        Log::Warning("the opener could not show {}", target);
        onFailed();
    }
};

}  // namespace

bool Browser::Open(const std::string& page, std::function<void()> onFailed) {
    const bool isAddress = page.starts_with("https://") || page.starts_with("http://");
    // An address or an absolute path: neither can be taken for an option, and no shell reads it.
    std::string target = isAddress ? page : (Files::AssetDir() / page).string();
    std::string opener = Application::Current().Config().pageOpener;
    char* const arguments[] = {opener.data(), target.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("cannot open {} with {}: {}", target, opener, std::strerror(error));
        if (onFailed) onFailed();
        return false;
    }
    // Some openers stay until the browser is closed, so the end is awaited aside.
    auto state = std::make_shared<std::atomic<OpenerState>>(OpenerState::Running);
    std::thread([child, state] {
        int status = 0;
        const bool isFine = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        *state = isFine ? OpenerState::Succeeded : OpenerState::Failed;
    }).detach();
    if (onFailed) {
        Openings& openings = Service<Openings>();
        RunRoutine(openings, openings.Watch(state, std::move(target), std::move(onFailed)));
    }
    return true;
}

}  // namespace yard
