// The two folders the game knows, and whole-file reads and writes that survive a crash.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yard::Files {

/// Shipped, read-only: share/mergeyard beside the program's bin folder.
const std::filesystem::path& AssetDir();
/// The persistent data folder of the running application.
const std::filesystem::path& SaveDir();
std::filesystem::path DefaultSaveDir();

std::optional<std::string> Read(const std::filesystem::path& file);

/// `Read` for saves. A file read while this game cannot write it is read again before this game first writes it,
/// and left alone for the rest of the run when it changed on disk meanwhile: the game would put older over newer.
std::optional<std::string> ReadSave(const std::filesystem::path& file);

/// Writes beside `file` and renames over it, so that the old content stays until the new is whole. Refuses a file
/// that `ReadSave` leaves alone.
bool Write(const std::filesystem::path& file, std::string_view content);

/// `Write` for saves: a failure is a warning, and the write is tried again until it succeeds.
void Save(const std::filesystem::path& file, std::string content);
void RetryFailedSaves();

/// What a damaged copy's name slot holds.
enum class Kept { Nothing, SameData, OtherData };
/// The one rule for naming damaged data: the first of ".damaged", ".damaged.2", ".damaged.3"... whose slot
/// `slotHolds` finds empty or already holding the same data, so that no damaged copy is ever replaced.
std::string DamagedSuffix(const std::function<Kept(std::string_view suffix)>& slotHolds);

/// Moves unreadable files that belong together aside under one free damaged suffix, with a warning each. What cannot
/// be moved now, in a folder that cannot be written, is moved before anything is written in its place.
void MoveDamagedAside(const std::vector<std::filesystem::path>& files);
void MoveDamagedAside(const std::filesystem::path& file);
/// False while a damaged `file` that could not be moved aside still cannot be: it may not be written over.
bool MoveDamageAsideFirst(const std::filesystem::path& file);
/// Copies a file whose content is suspect aside, unless a copy of that content is kept already, with a warning that
/// `file` and then `why` begin. What cannot be copied now, in a folder that cannot be written, is copied before
/// anything is written over the file.
void CopyDamagedAside(const std::filesystem::path& file, std::string_view why);

/// A save that is not being written, as the player may be told it.
struct SaveTrouble {
    /// What stands in the way, for what the player can do about it.
    enum class Cause {
        /// Refused, as by the rights on the folder, and written once the disk allows.
        Refused,
        DiskFull,
        /// Nothing is written in this run: the folder is made only at a start.
        FolderIsFile,
        FolderMissing,
        /// Written once the folder in its place has gone.
        FileIsFolder,
        /// Another program changed the file: this run does not write it again.
        LeftAlone,
    };

    std::filesystem::path file;
    /// A few words that follow "not saved: ", such as "permission denied".
    std::string reason;
    Cause cause = Cause::Refused;
    /// False for a file left alone for the rest of the run.
    bool isRetried = true;
};

/// The oldest save that is left alone, else the oldest that is tried again; nothing while every write goes through.
std::optional<SaveTrouble> CurrentSaveTrouble();

// The save's writers report here.
/// `file` could not be written; `error` is the errno of the failure, or 0 when it is unknown.
void NoteRefused(const std::filesystem::path& file, int error, std::string_view otherwise = {});
/// `file` is left alone, since it changed on disk after this game read it; says so in a warning.
void NoteLeftAlone(const std::filesystem::path& file);
void NoteWritten(const std::filesystem::path& file);

}  // namespace yard::Files
