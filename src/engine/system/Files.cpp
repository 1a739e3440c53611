/*
 * Reads and writes files so that a save is replaced whole or not at all, and so that damaged data
 * or another program's changes are not overwritten. Contents go to disk through `WriteFile`, which
 * checks for outside changes, puts owed damage aside, then writes a draft and renames it. What
 * `Save` cannot write stays in memory for `RetryFailedSaves`, and the reason is kept for
 * `CurrentSaveTrouble`. All this is remembered in the `SaveState` service by path as spelled, so a
 * file must be named the same way in each call.
 */
#include "engine/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"

namespace fs = std::filesystem;

namespace yard::Files {
namespace {

/// What `WriteFile` answers for a file that is left alone; errno values are positive.
constexpr int kLeftAlone = -1;

struct SaveState {
    // The latest content that `Save` could not write for each file; a newer save replaces an older
    // one still waiting.
    std::map<fs::path, std::string> failedContents;
    /// What `ReadSave` found in a folder that this game could not write: nothing for no file.
    std::map<fs::path, std::optional<std::string>> readOnlyReads;
    // Files that another program changed. Nothing takes an entry out again, so the refusal lasts
    // as long as the service.
    std::set<fs::path> leftAlone;
    /// Damaged files that could not be moved aside yet, by the first file of their group.
    std::map<fs::path, std::vector<fs::path>> damagedInPlace;
    /// Suspect files that could not be copied aside yet: the content as read, and why it is suspect.
    std::map<fs::path, std::pair<std::string, std::string>> copiesOwed;
    /// One a file, oldest first.
    std::vector<SaveTrouble> troubles;
};

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        // `write` may take only part of the content, so the rest is offered again. An interrupted
        // call returns -1 with `EINTR`, removes nothing and is repeated. On false, errno still
        // holds the reason for the caller.
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool CanReplace(const fs::path& file) {
    // Replacing a file by rename needs rights to its folder, not to the file itself.
    return access(FolderOf(file).c_str(), W_OK | X_OK) == 0;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    // The link itself is looked at, so a symbolic link that leads nowhere still counts as a taken
    // name.
    return fs::exists(fs::symlink_status(path, error));
}

/// 0, or why `file` may not be written now. A file that `ReadSave` found unwritable is compared with what it found.
int CheckUnchanged(const fs::path& file) {
    SaveState* state = ExistingService<SaveState>();
    if (!state) return 0;
    if (state->leftAlone.contains(file)) return kLeftAlone;
    const auto read = state->readOnlyReads.find(file);
    // No file reads as nothing, so a file that has appeared or vanished since counts as changed.
    // On a match the record stays, and the next attempt compares again.
    if (read == state->readOnlyReads.end() || Read(file) == read->second) return 0;
    state->readOnlyReads.erase(read);
    NoteLeftAlone(file);
    return kLeftAlone;
}

int CopyDamageAsideFirst(const fs::path& file);

/// 0 once the content is whole in its place, else the errno of the failure or `kLeftAlone`.
int WriteFile(const fs::path& file, std::string_view content) {
    if (const int refusal = CheckUnchanged(file)) return refusal;
    // The damaged data still sits under this name and the rename below would destroy it, so the
    // write is refused until it has been moved.
    if (!MoveDamageAsideFirst(file)) return EACCES;
    if (const int error = CopyDamageAsideFirst(file)) return error;
    // The draft lies in the same folder, so the rename stays within one file system and swaps the
    // file in one step. A failure before that leaves the old content in place.
    const fs::path draft = file.string() + ".tmp";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return errno;
    const bool isWhole = WriteAll(descriptor, content);
    // The first error is the one reported. It is taken before `close`, which must run in any case
    // and may itself report a write that failed late.
    int error = isWhole ? 0 : errno;
    if (close(descriptor) != 0 && error == 0) error = errno;
    if (error == 0 && rename(draft.c_str(), file.c_str()) != 0) error = errno;
    if (error == 0) {
        // The disk now holds this game's own content, so comparing it with the earlier read would
        // wrongly show an outside change.
        if (SaveState* state = ExistingService<SaveState>()) state->readOnlyReads.erase(file);
        return 0;
    }
    unlink(draft.c_str());
    return error;
}

/// The first reason that the disk shows now, else the one the failed call gave.
SaveTrouble WhyNotWritten(const fs::path& file, int error, std::string_view otherwise) {
    using enum SaveTrouble::Cause;
    const fs::path folder = FolderOf(file);
    std::error_code ignored;
    if (Exists(folder) && !fs::is_directory(folder, ignored)) return {file, "the save folder is a file", FolderIsFile};
    if (!Exists(folder)) return {file, "the save folder is gone", FolderMissing};
    if (fs::is_directory(file, ignored)) {
        return {file, fmt::format("{} is a folder", file.filename().string()), FileIsFolder};
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        error = errno;
    } else if (Exists(file) && access(file.c_str(), W_OK) != 0) {
        error = errno;
    }
    // Zero and `kLeftAlone` are not errno values and have no system text, so the caller's words
    // are used, or a general phrase.
    if (error <= 0) return {file, otherwise.empty() ? std::string("the disk refuses it") : std::string(otherwise)};
    std::string reason = std::strerror(error);
    // Lets the text continue a sentence: "Permission denied" becomes "permission denied".
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return {file, std::move(reason), error == ENOSPC || error == EDQUOT ? DiskFull : Refused};
}

void SetTrouble(SaveTrouble trouble) {
    std::vector<SaveTrouble>& troubles = Service<SaveState>().troubles;
    // Each file has at most one entry. A newer reason replaces it in place, which keeps its age,
    // but an entry that is not retried is final.
    const auto found = std::ranges::find(troubles, trouble.file, &SaveTrouble::file);
    if (found == troubles.end()) {
        troubles.push_back(std::move(trouble));
    } else if (found->isRetried) {
        *found = std::move(trouble);
    }
}

/// Remembers under `group` what cannot be moved yet.
void MoveAside(const fs::path& group, const std::vector<fs::path>& files) {
    SaveState& state = Service<SaveState>();
    // A group that is already pending was warned about on its first attempt, so repeated failures
    // stay quiet.
    const bool isTriedAgain = state.damagedInPlace.contains(group);
    std::vector<fs::path> notMoved;
    // One suffix serves the whole group, so that its files can be matched up later. If any of them
    // already has a ".damaged" copy, all of them go to ".damaged.2".
    const std::string suffix = DamagedSuffix([&](std::string_view suffix) {
        const bool isTaken = std::ranges::any_of(
            files, [&](const fs::path& file) { return Exists(file.string() + std::string(suffix)); });
        return isTaken ? Kept::OtherData : Kept::Nothing;
    });
    for (const fs::path& file : files) {
        const std::string kept = file.string() + suffix;
        std::error_code error;
        fs::rename(file, kept, error);
        if (!error) {
            Log::Warning("{} is damaged; it is kept as {}", file.string(), kept);
            continue;
        }
        notMoved.push_back(file);
        if (!isTriedAgain) {
            Log::Warning("{} is damaged and cannot be moved aside yet: {}", file.string(), error.message());
        }
    }
    if (notMoved.empty()) {
        state.damagedInPlace.erase(group);
    } else {
        state.damagedInPlace[group] = std::move(notMoved);
    }
}

/// Makes the copy that `file` is owed, unless one of that content is kept already; 0, or the errno of the failure
/// while it cannot be made.
int CopyAside(const fs::path& file, bool isTriedAgain) {
    SaveState& state = Service<SaveState>();
    // The entry must exist; both callers see to that. `content` and `why` refer into it, so it is
    // erased only after the last warning has used them.
    const auto owed = state.copiesOwed.find(file);
    const auto& [content, why] = owed->second;
    const std::string suffix = DamagedSuffix([&](std::string_view suffix) {
        const fs::path slot = file.string() + std::string(suffix);
        if (!Exists(slot)) return Kept::Nothing;
        return Read(slot) == content ? Kept::SameData : Kept::OtherData;
    });
    const fs::path kept = file.string() + suffix;
    // `DamagedSuffix` passes over slots with other data, so a slot that exists here already holds
    // this very content and needs no second copy.
    const int error = Exists(kept) ? 0 : WriteFile(kept, content);
    if (error != 0) {
        if (!isTriedAgain) {
            Log::Warning("{} {}, and cannot be copied aside yet: {}", file.string(), why,
                         WhyNotWritten(kept, error, {}).reason);
        }
        // A copy that was left alone must not be passed on as `kLeftAlone`: `Save` would take that
        // as being about `file` and drop its content instead of retrying.
        return error > 0 ? error : EACCES;
    }
    Log::Warning("{} {}; it is kept as {}", file.string(), why, kept.string());
    state.copiesOwed.erase(owed);
    return 0;
}

int CopyDamageAsideFirst(const fs::path& file) {
    SaveState* state = ExistingService<SaveState>();
    return !state || !state->copiesOwed.contains(file) ? 0 : CopyAside(file, true);
}

}  // namespace

const fs::path& AssetDir() {
    // Goes up from the program's real path, with links resolved: /opt/game/bin/mergeyard gives
    // /opt/game/share/mergeyard. It is worked out once and kept.
    static const fs::path dir = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/mergeyard";
    return dir;
}

const fs::path& SaveDir() {
    return Application::Current().Config().saveDir;
}

fs::path DefaultSaveDir() {
    // An empty variable counts as unset. Without `HOME` too, the path starts at the working
    // folder.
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
    // A file that cannot be opened, or has become shorter than its size said, gives nothing; an
    // empty file gives an empty string.
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

std::optional<std::string> ReadSave(const fs::path& file) {
    std::optional<std::string> content = Read(file);
    SaveState& state = Service<SaveState>();
    // Only a folder that cannot be written needs the record: should it become writable later,
    // `CheckUnchanged` can tell whether the file changed meanwhile.
    if (CanReplace(file) || state.leftAlone.contains(file)) {
        state.readOnlyReads.erase(file);
    } else {
        state.readOnlyReads[file] = content;
    }
    return content;
}

bool Write(const fs::path& file, std::string_view content) {
    return WriteFile(file, content) == 0;
}

void Save(const fs::path& file, std::string content) {
    auto& failed = Service<SaveState>().failedContents;
    const int error = WriteFile(file, content);
    // Content for a file that is left alone is dropped, not queued, since no retry could be
    // allowed to write it.
    if (error == 0 || error == kLeftAlone) {
        failed.erase(file);
        if (error == 0) NoteWritten(file);
        return;
    }
    if (!failed.contains(file)) Log::Warning("cannot write {}; it will be tried again", file.string());
    failed[file] = std::move(content);
    NoteRefused(file, error);
}

void RetryFailedSaves() {
    std::erase_if(Service<SaveState>().failedContents, [](const auto& save) {
        const int error = WriteFile(save.first, save.second);
        if (error == 0) NoteWritten(save.first);
        if (error > 0) NoteRefused(save.first, error);
        // Written files and those left alone leave the queue; a real errno keeps the content for
        // the next retry.
        return error <= 0;
    });
}

std::string DamagedSuffix(const std::function<Kept(std::string_view suffix)>& slotHolds) {
    // With other data in ".damaged" and ".damaged.2", the answer is ".damaged.3". A slot with the
    // same data also ends the search, so `slotHolds` must at some point report something besides
    // other data.
    for (int copy = 1;; ++copy) {
        std::string suffix = copy == 1 ? std::string(".damaged") : fmt::format(".damaged.{}", copy);
        if (slotHolds(suffix) != Kept::OtherData) return suffix;
    }
}

void MoveDamagedAside(const std::vector<fs::path>& files) {
    // The first file names the group, and `MoveDamageAsideFirst` finds a pending group by that
    // name alone.
    if (!files.empty()) MoveAside(files.front(), files);
}

bool MoveDamageAsideFirst(const fs::path& file) {
    SaveState* state = ExistingService<SaveState>();
    if (!state) return true;
    const auto pending = state->damagedInPlace.find(file);
    if (pending == state->damagedInPlace.end()) return true;
    // Passes a copy, because `MoveAside` replaces or erases the stored list while its parameter is
    // still in use.
    MoveAside(file, std::vector(pending->second));
    return !state->damagedInPlace.contains(file);
}

void MoveDamagedAside(const fs::path& file) {
    MoveDamagedAside(std::vector{file});
}

void CopyDamagedAside(const fs::path& file, std::string_view why) {
    std::optional<std::string> content = Read(file);
    if (!content) return;
    // Recorded before the attempt, because `CopyAside` works from the entry. If the copy fails,
    // the entry remains and `WriteFile` must settle it before it may replace the file.
    Service<SaveState>().copiesOwed[file] = {std::move(*content), std::string(why)};
    CopyAside(file, false);
}

std::optional<SaveTrouble> CurrentSaveTrouble() {
    const std::vector<SaveTrouble>& troubles = Service<SaveState>().troubles;
    if (troubles.empty()) return std::nullopt;
    // A file that will not be retried comes before older troubles that may still clear up by
    // themselves.
    const auto leftAlone = std::ranges::find(troubles, false, &SaveTrouble::isRetried);
    return leftAlone != troubles.end() ? *leftAlone : troubles.front();
}

void NoteRefused(const fs::path& file, int error, std::string_view otherwise) {
    SetTrouble(WhyNotWritten(file, error, otherwise));
}

void NoteLeftAlone(const fs::path& file) {
    Log::Warning("{} changed on disk after this game read it; this game will not write to it", file.string());
    Service<SaveState>().leftAlone.insert(file);
    // The false marks the trouble as not retried, so `SetTrouble` will not let a later refusal
    // replace it.
    SetTrouble(
        {file, "another program changed the save after this game read it", SaveTrouble::Cause::LeftAlone, false});
}

void NoteWritten(const fs::path& file) {
    std::erase_if(Service<SaveState>().troubles, [&](const SaveTrouble& trouble) { return trouble.file == file; });
}

}  // namespace yard::Files
