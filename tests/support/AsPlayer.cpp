/*
 * Runs a test's play in a forked child under an unprivileged id while the parent gathers the
 * child's standard error through a pipe and judges its exit status. Only a root caller hands the
 * folder over and changes id; other callers keep their own.
 */
#include "support/AsPlayer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "support/TestApp.h"

namespace yard {

std::string AsPlayer(const TempDir& folder, const std::function<void()>& play) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) throw std::runtime_error("cannot hand on files");
        }
        if (chown(folder.Path().c_str(), kNobody, kNobody) != 0) throw std::runtime_error("cannot hand on a folder");
    }
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        // The group goes first, because setgid would be refused once setuid has given up root.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        play();
        _exit(0);
    }
    // While the parent still holds a write end, read never reports the end of the stream and the
    // loop below would hang.
    close(output[1]);
    std::string text;
    char buffer[4096];
    // Drained before waitpid, since a child that fills the pipe blocks and never exits.
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) && WEXITSTATUS(status) != 0) throw std::runtime_error("the player failed:\n" + text);
    return text;
}

void SetReadOnly(const TempDir& folder, bool isReadOnly) {
    namespace fs = std::filesystem;
    const auto options = isReadOnly ? fs::perm_options::remove : fs::perm_options::add;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        fs::permissions(entry.path(), fs::perms::owner_write, options);
    }
    fs::permissions(folder.Path(), fs::perms::owner_write, options);
}

}  // namespace yard
