/*
 * Keeps the preferences in memory and mirrors them in an SQLite table. Open fills the map, the
 * getters read from it, and the setters change it and note the changed keys, which Commit writes
 * in one transaction. A damaged database is moved aside and its readable rows are kept for a new
 * file. One that cannot be opened for writing is read through a copy, and is compared with what
 * was read before the first later write.
 */
#include "engine/system/Prefs.h"

#include <sqlite3.h>

#include <stdlib.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"

namespace yard::Prefs {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

struct Store {
    std::filesystem::path file;
    Values values;
    // Keys set or deleted since the last successful Commit. A key listed here but absent from the
    // values is to be deleted from the table.
    std::set<std::string, std::less<>> changedKeys;
    bool isWritable = true;
    /// What a read-only start found, to be compared with the file before the first write.
    std::optional<Values> readOnlyStart;
    /// The file changed behind a read-only start: writing would put older values over newer ones.
    bool isStale = false;
    Database database{nullptr, sqlite3_close_v2};
    Statement put{nullptr, sqlite3_finalize};
    Statement erase{nullptr, sqlite3_finalize};

    int Run(const char* sql) { return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        // On failure the statement stays null, which is what callers test for.
        sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
        return {statement, sqlite3_finalize};
    }

    int Connect(const std::string& name, int flags) {
        // The old connection goes first, since its exclusive lock could block the new one.
        Disconnect();
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        // SQLite usually hands out a handle even when opening fails. Owning it lets the error
        // message be read and the handle be closed.
        database.reset(opened);
        return status;
    }

    void Disconnect() {
        // Statements go before their connection: sqlite3_close_v2 keeps a connection alive, with
        // its locks, until its last statement is finalized.
        put.reset();
        erase.reset();
        database.reset();
    }

    int ConnectForWriting() {
        // Opening reads little or nothing of the file, so content that is no database tends to
        // show only when the statements below run.
        if (const int status = Connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return status;
        // Exclusive locking needs no shared-memory file, so a full disk can still be read.
        if (const int status = Run("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                                   "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")) {
            return status;
        }
        put = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        erase = Prepare("DELETE FROM prefs WHERE key = ?");
        // A table named prefs without these columns makes preparing fail, and is treated like a
        // corrupt file.
        return put && erase ? SQLITE_OK : SQLITE_CORRUPT;
    }

    int ReadAll(Values& into);
    int ReadAll() { return ReadAll(values); }
    bool WriteChanges();
    int ReadCopy();
    bool IsStillAsReadAtStart();
    bool WriteKey(const std::string& key);
};

std::string TextColumn(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

// Adds rows as they come, so after a failure the map holds those read so far. Open uses this to
// rescue part of a damaged file; other callers must discard them.
int Store::ReadAll(Values& into) {
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    if (!rows) return sqlite3_errcode(database.get());
    int status;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
        Value& value = into[TextColumn(rows.get(), 0)];
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: value = std::int64_t{sqlite3_column_int64(rows.get(), 1)}; break;
            case SQLITE_FLOAT: value = sqlite3_column_double(rows.get(), 1); break;
            // Text, blobs and nulls all become strings, a null an empty one.
            default: value = TextColumn(rows.get(), 1);
        }
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

bool Store::WriteKey(const std::string& key) {
    // The values decide what happens to a changed key: present, it is put; absent, it is erased.
    const auto found = values.find(key);
    sqlite3_stmt* statement = found == values.end() ? erase.get() : put.get();
    // SQLITE_STATIC makes no copy, so the key and the value must stay unchanged until the step is
    // done.
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (found != values.end()) {
        if (const auto* integer = std::get_if<std::int64_t>(&found->second)) sqlite3_bind_int64(statement, 2, *integer);
        if (const auto* real = std::get_if<double>(&found->second)) sqlite3_bind_double(statement, 2, *real);
        if (const auto* text = std::get_if<std::string>(&found->second)) {
            sqlite3_bind_text64(statement, 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    const bool isDone = sqlite3_step(statement) == SQLITE_DONE;
    // Without the reset, the statement could not be bound again for the next key.
    sqlite3_reset(statement);
    return isDone;
}

bool Store::WriteChanges() {
    // No put statement means no connection. The order matters: connecting first could create a
    // file where a damaged one still waits to be moved, and the comparison needs the connection.
    if (!put && (!Files::MoveDamageAsideFirst(file) || ConnectForWriting() != SQLITE_OK || !IsStillAsReadAtStart())) {
        return false;
    }
    if (Run("BEGIN") != SQLITE_OK) return false;
    for (const std::string& key : changedKeys) {
        // Leaves the transaction open; Commit then disconnects, which rolls it back, so the file
        // never gets half of the changes.
        if (!WriteKey(key)) return false;
    }
    return Run("COMMIT") == SQLITE_OK;
}

/// A file that cannot be written to is read from a private copy: SQLite cannot read a write-ahead log, the part of
/// the file that a killed game wrote last, without writing beside it.
int Store::ReadCopy() {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "mergeyard-save-XXXXXX").string();
    // Replaces the six X's in place, so the string then names the new folder.
    if (error || !mkdtemp(folder.data())) return SQLITE_CANTOPEN;
    const fs::path copy = fs::path(folder) / file.filename();
    int status = SQLITE_CANTOPEN;
    if (fs::copy_file(file, copy, error)) {
        const fs::path journal = file.string() + "-wal";
        if (fs::exists(journal)) fs::copy_file(journal, copy.string() + "-wal", error);
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            // SQLite opens the copy for writing, which read-only rights taken over from the
            // original would prevent.
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, error);
        }
        status = error ? SQLITE_CANTOPEN : Connect(copy, SQLITE_OPEN_READWRITE);
        if (status == SQLITE_OK) status = Run("PRAGMA locking_mode=EXCLUSIVE");
        if (status == SQLITE_OK) status = ReadAll();
        // The connection must let go of the copy before its folder is deleted.
        Disconnect();
    }
    fs::remove_all(folder, error);
    return status;
}

bool Store::IsStillAsReadAtStart() {
    if (!readOnlyStart) return true;
    Values onDisk;
    // A failed read proves no change, so the file is not marked stale and a later Commit compares
    // again.
    if (ReadAll(onDisk) != SQLITE_OK) return false;
    // If a key was 3 at the start and is 5 on disk now, another program wrote it, and this run
    // stops writing. If nothing could be read at the start, a file with rows counts as changed
    // too.
    if (onDisk != *readOnlyStart) {
        isStale = true;
        Files::NoteLeftAlone(file);
        return false;
    }
    // One match is enough: from here on, this game's own writes would make the file differ.
    readOnlyStart.reset();
    return true;
}

/// The file as an address that SQLite reads without making a journal beside it.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    // Each byte is escaped, so that a question mark or a hash in the path cannot end it early:
    // "/a" becomes "%2F%61". The unsigned type keeps bytes above 127 from turning negative.
    for (const unsigned char byte : file.string()) uri += fmt::format("%{:02X}", byte);
    return uri + "?immutable=1";
}

std::filesystem::path JournalOf(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

/// Moves a database that cannot be used aside, with its write-ahead log, which belongs to it alone.
void MoveAside(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> files{file};
    if (std::filesystem::exists(JournalOf(file))) files.push_back(JournalOf(file));
    Files::MoveDamagedAside(files);
}

std::uint32_t WordAt(const std::string& bytes, std::size_t at, bool isBigEndian) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The bytes 01 02 03 04 give 0x01020304 in big-endian order and 0x04030201 otherwise.
        const auto byte = static_cast<std::uint8_t>(bytes[at + (isBigEndian ? i : 3 - i)]);
        word = word << 8 | byte;
    }
    return word;
}

/// A write-ahead log whose header SQLite would not take: it would drop the file without a word.
bool IsJunkJournal(const std::filesystem::path& journal) {
    constexpr std::size_t kHeaderSize = 32;
    constexpr std::uint32_t kMagic = 0x377f0682;
    constexpr std::uint32_t kVersion = 3007000;
    std::error_code error;
    const auto size = std::filesystem::file_size(journal, error);
    std::ifstream stream(journal, std::ios::binary);
    // A missing, empty or unopenable log is not junk; one shorter than its header is.
    if (error || size == 0 || !stream) return false;
    std::string header(kHeaderSize, '\0');
    if (!stream.read(header.data(), kHeaderSize)) return true;
    const std::uint32_t magic = WordAt(header, 0, true);
    const std::uint32_t pageSize = WordAt(header, 8, true);
    const bool isPageSize = pageSize >= 512 && pageSize <= 65536 && std::has_single_bit(pageSize);
    // The lowest bit of the magic number is masked out, since both values are valid: it names the
    // byte order of the checksum.
    if ((magic & ~1u) != kMagic || WordAt(header, 4, true) != kVersion || !isPageSize) return true;
    // The header's checksum, over its first six words read in the order the magic number names.
    const bool isBigEndian = (magic & 1) != 0;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    for (std::size_t at = 0; at < 24; at += 8) {
        // Each sum feeds the other, so the order of these two lines matters. The stored sums are
        // read as big-endian in either case.
        first += WordAt(header, at, isBigEndian) + second;
        second += WordAt(header, at + 4, isBigEndian) + first;
    }
    return first != WordAt(header, 24, true) || second != WordAt(header, 28, true);
}

/// An empty file where a game has saved before is a save that lost its content, not a new one.
bool IsEmptyAmongSaves(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file reports an error and so does not count as empty.
    if (std::filesystem::file_size(file, error) != 0 || error) return false;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        // One other entry in the folder, of whatever kind, is taken as a sign of earlier saves.
        if (entry.path() != file) return true;
    }
    return false;
}

void Set(std::string_view key, Value value) {
    Store& store = Service<Store>();
    const auto found = store.values.find(key);
    // Setting an equal value marks nothing, so Commit has nothing to write for it. The type
    // counts: an integer 1 and a real 1 differ.
    if (found != store.values.end() && found->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changedKeys.emplace(key);
}

/// The errno behind the last failure, 0 when unknown. SQLite finds a full disk by a short write, which sets none.
int SystemError(sqlite3* database) {
    if (!database) return 0;
    const int error = sqlite3_system_errno(database);
    return error == 0 && sqlite3_errcode(database) == SQLITE_FULL ? ENOSPC : error;
}

template <class T, class IsSound>
const T* Find(std::string_view key, IsSound isSound) {
    const Values& values = All();
    const auto found = values.find(key);
    if (found == values.end()) return nullptr;
    // A value of another type counts as damaged, just like one that isSound rejects. It stays
    // under its key, and a copy is kept before the caller's fallback can be stored over it.
    if (const T* value = std::get_if<T>(&found->second); value && isSound(*value)) return value;
    KeepDamaged(key);
    return nullptr;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    // A stored 3000000000 does not fit an int, so it gives the fallback instead of a wrapped
    // number.
    const auto* value = Find<std::int64_t>(key, [](std::int64_t stored) { return std::in_range<int>(stored); });
    return value ? static_cast<int>(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* value =
        Find<double>(key, [](double stored) { return std::abs(stored) <= std::numeric_limits<float>::max(); });
    return value ? static_cast<float>(*value) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key, [](const std::string&) { return true; });
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool HasKey(std::string_view key) {
    return All().contains(key);
}

void DeleteKey(std::string_view key) {
    Store& store = Service<Store>();
    // Deleting an absent key marks no change.
    if (store.values.erase(std::string(key))) store.changedKeys.emplace(key);
}

const Values& All() {
    return Service<Store>().values;
}

void KeepDamaged(std::string_view key) {
    const Values& values = All();
    const auto found = values.find(key);
    if (found == values.end()) return;
    // If "score.damaged" holds other data, "score.damaged.2" is tried next. A slot with equal data
    // is chosen again, so repeated reads of one bad value make one copy and one warning.
    const std::string suffix = Files::DamagedSuffix([&](std::string_view suffix) {
        const auto kept = values.find(fmt::format("{}{}", key, suffix));
        if (kept == values.end()) return Files::Kept::Nothing;
        return kept->second == found->second ? Files::Kept::SameData : Files::Kept::OtherData;
    });
    const std::string keptKey = fmt::format("{}{}", key, suffix);
    if (values.contains(keptKey)) return;
    // The copy is an ordinary value and reaches the disk with the next Commit.
    Set(keptKey, found->second);
    Log::Warning("the stored value \"{}\" is damaged; it is kept as \"{}\"", key, keptKey);
}

void Open(const std::filesystem::path& file) {
    Store& store = Service<Store>();
    store.file = file;
    // Both checks come before connecting, because SQLite would take an empty file for a new
    // database and discard a bad log.
    if (IsEmptyAmongSaves(file)) MoveAside(file);
    if (IsJunkJournal(JournalOf(file))) Files::MoveDamagedAside(JournalOf(file));
    int status = store.ConnectForWriting();
    if (status == SQLITE_OK) status = store.ReadAll();
    if (status == SQLITE_OK) return;

    store.Disconnect();
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) {
        MoveAside(file);
        // Whatever rows could still be read go into the new file.
        for (const auto& entry : store.values) store.changedKeys.insert(entry.first);
        return;
    }
    // Other failures, such as missing rights or a full disk, say nothing against the content, so
    // the file stays where it is and is read by other means.
    store.values.clear();
    if (store.ReadCopy() != SQLITE_OK) {
        store.values.clear();
        // The last resort when no copy could be made or read; if this fails as well, the game runs
        // with whatever rows were read.
        if (store.Connect(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK) store.ReadAll();
    }
    store.Disconnect();
    // Taken before the game changes a value, as the state that the file must still have at the
    // first write.
    store.readOnlyStart = store.values;
}

void Commit() {
    Store& store = Service<Store>();
    if (store.changedKeys.empty() || store.isStale) return;
    if (store.WriteChanges()) {
        store.changedKeys.clear();
        store.isWritable = true;
        Files::NoteWritten(store.file);
        return;
    }
    // The warning comes with the first failure in a row; a success arms it again. The changed keys
    // stay listed, so the next Commit tries them all.
    const bool wasWritable = std::exchange(store.isWritable, false);
    if (!store.isStale) {
        // No connection: the damaged file in its place could not be moved aside.
        const char* why = store.database ? sqlite3_errmsg(store.database.get()) : "a damaged file is in its place";
        if (wasWritable) Log::Warning("cannot write {} ({}); it will be tried again", store.file.string(), why);
        Files::NoteRefused(store.file, SystemError(store.database.get()), why);
    }
    // Closing rolls back, and the next try starts from whatever state the disk is in by then.
    store.Disconnect();
}

// Tells how the last attempt to write went, without testing the disk; it is true before the first
// attempt.
bool IsWritable() {
    const Store& store = Service<Store>();
    return store.isWritable && !store.isStale;
}

}  // namespace yard::Prefs
