/*
 * Puts saved values and files through restarts, damage, refused writes and sudden death, and
 * checks what a later start finds. Values set through Prefs reach the disk with a frame, and the
 * save folder is what carries them from one application to the next. Some tests restart the
 * application in place; others run it in a process of its own through AsPlayer and search the text
 * it printed. A folder admits one application at a time, so each one must be gone, by scope,
 * restart or kill, before the next opens the same folder.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "support/AsPlayer.h"
#include "support/SmallDisk.h"
#include "support/TestApp.h"

namespace yard {
namespace {

using testing::HasSubstr;

// Lets several applications in turn use one folder. The folder has to be declared before them, so
// that it is still there when they close.
AppConfig ConfigIn(const TempDir& folder) {
    AppConfig config = TestApp::DefaultConfig();
    config.saveDir = folder.Path();
    return config;
}

TEST(SaveTest, ValuesSurviveARestartAndAWrongTypeIsKeptAside) {
    TestApp app;
    Prefs::SetInt("count", -7);
    Prefs::SetFloat("ratio", 0.1f);
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    Prefs::SetString("text", std::string("a\0b", 3));
    Prefs::SetInt("gone", 1);
    // This frame saves "gone", so the deletion below has to remove a value that is already on
    // disk.
    app.Frames();
    Prefs::DeleteKey("gone");
    app.Restart();

    EXPECT_EQ(Prefs::GetInt("count"), -7);
    EXPECT_EQ(Prefs::GetFloat("ratio"), 0.1f);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    // Asking for the wrong type yields the given default and moves the stored text to
    // "text.damaged", with one warning.
    EXPECT_EQ(Prefs::GetInt("text", 5), 5);
    EXPECT_EQ(Prefs::GetString("text.damaged"), std::string("a\0b", 3));
    EXPECT_EQ(app.Logged(LogLevel::Warning, "text.damaged"), 1);
}

TEST(SaveTest, AFileThatIsNoDatabaseIsMovedAside) {
    const TempDir folder;
    const std::string rubbish(5000, 'x');
    Files::Write(folder.Path() / "save.db", rubbish);
    TestApp app(ConfigIn(folder));
    Prefs::SetInt("fresh", 1);
    app.Restart();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    EXPECT_EQ(Files::Read(folder.Path() / "save.db.damaged"), rubbish);
}

TEST(SaveTest, EveryDamagedValueIsKeptUnderItsOwnNameAndNoneTwice) {
    TestApp app;
    // The repeated "first" equals the copy already kept, so it gets neither a new name nor a
    // warning: three failed reads, two copies.
    for (const std::string_view text : {"first", "first", "second"}) {
        Prefs::SetString("Coin", std::string(text));
        EXPECT_EQ(Prefs::GetInt("Coin", 3), 3);
    }
    EXPECT_EQ(Prefs::GetString("Coin.damaged"), "first");
    EXPECT_EQ(Prefs::GetString("Coin.damaged.2"), "second");
    EXPECT_FALSE(Prefs::HasKey("Coin.damaged.3"));
    EXPECT_EQ(app.Logged(LogLevel::Warning, "it is kept as \"Coin.damaged"), 2);
}

TEST(SaveTest, EveryDamagedDatabaseIsKeptUnderItsOwnName) {
    const TempDir folder;
    // The last one is an empty file. It counts as damaged because the copies kept by the earlier
    // rounds lie beside it.
    const std::string damages[] = {std::string(5000, 'a'), std::string(5000, 'b'), ""};
    for (const std::string& damage : damages) {
        Files::Write(folder.Path() / "save.db", damage);
        TestApp app(ConfigIn(folder));
        Prefs::SetInt("fresh", 1);
        // Writes a good database over the fresh start. The application then closes at the end of
        // the round, before the next damage is written.
        app.Frames();
    }
    EXPECT_EQ(Files::Read(folder.Path() / "save.db.damaged"), damages[0]);
    EXPECT_EQ(Files::Read(folder.Path() / "save.db.damaged.2"), damages[1]);
    EXPECT_EQ(Files::Read(folder.Path() / "save.db.damaged.3"), damages[2]);
}

TEST(SaveTest, AJournalThatIsNoJournalIsKeptAsideAndTheRestIsRead) {
    const TempDir folder;
    {
        // The inner scope closes the application, which leaves the value in the database itself
        // and not in the journal replaced below.
        TestApp app(ConfigIn(folder));
        Prefs::SetInt("coins", 4);
    }
    const std::string junks[] = {std::string(100, 'j'), "k"};
    for (const std::string& junk : junks) {
        Files::Write(folder.Path() / "save.db-wal", junk);
        const TestApp app(ConfigIn(folder));
        EXPECT_EQ(Prefs::GetInt("coins"), 4);
    }
    EXPECT_EQ(Files::Read(folder.Path() / "save.db-wal.damaged"), junks[0]);
    EXPECT_EQ(Files::Read(folder.Path() / "save.db-wal.damaged.2"), junks[1]);
}

TEST(SaveTest, ASecondGameOnTheSameFolderIsRefused) {
    TestApp app;
    // Same configuration and therefore same folder, which the first application still holds.
    EXPECT_THROW(Application{app.App().Config()}, FatalError);
}

TEST(SaveTest, AFailedStartSavesNothing) {
    TestApp app;
    Prefs::SetInt("half", 1);
    // Guarded catches the error and records it as the application's failure. From then on frames
    // save nothing, so the value set just before never reaches the disk.
    Guarded([] { throw FatalError("broken table"); });
    app.Frames();
    EXPECT_EQ(app.App().Failure(), "broken table");
    app.Restart();
    EXPECT_FALSE(Prefs::HasKey("half"));
}

TEST(SaveTest, WritesThatTheDiskRefusesAreTriedAgain) {
    TestApp app;
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // A soft limit of zero bytes makes writes that would grow a file fail. The hard limit stays as
    // it was, since an ordinary process may raise the soft one only up to it.
    const rlimit full{0, roomy.rlim_max};
    // By default this signal would end the process at the first refused write. Ignored, it leaves
    // the write to fail with an error.
    signal(SIGXFSZ, SIG_IGN);
    // Output redirected into a file falls under the same limit. Logged still counts the warnings
    // that are not printed.
    Log::SetPrintLevel(LogLevel::Exception);
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("coins", 12);
    Files::Save(app.SaveDir() / "table", "whole");
    app.Wait(3);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(app.Logged(LogLevel::Warning, "tried again"), 2);

    // Slightly more than a second is enough for the next attempt, which now succeeds for both the
    // value and the file.
    app.Wait(1.1f);
    EXPECT_TRUE(Prefs::IsWritable());
    EXPECT_EQ(Files::Read(app.SaveDir() / "table"), "whole");
    app.Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 12);
}

/// Whichever write meets the full disk, the save and the file that is first to be copied aside, it is told as such.
TEST(SaveTest, AFullDiskIsToldAsFullByEveryWriter) {
    // Declared before the application, so that the save is closed before the disk goes away.
    SmallDisk disk;
    if (!disk.IsMounted()) GTEST_SKIP() << "a disk of its own cannot be mounted here";
    AppConfig config = TestApp::DefaultConfig();
    config.saveDir = disk.Path() / "save";
    TestApp app(config);
    const std::filesystem::path suspect = app.SaveDir() / "suspect.config";
    Files::Write(suspect, "old");
    Log::SetPrintLevel(LogLevel::Exception);
    disk.Fill();
    const struct {
        std::string_view what;
        std::function<void()> write;
    } writers[] = {
        {"the save", [] { Prefs::SetInt("coins", 3); }},
        {"a file owed a copy first",
         [&] {
             // The copy needs space too. Until it has been made, "new" may not replace "old", so
             // on the full disk this save has to wait for both.
             Files::CopyDamagedAside(suspect, "is suspect");
             Files::Save(suspect, "new");
         }},
    };
    for (const auto& [what, write] : writers) {
        SCOPED_TRACE(what);
        write();
        app.Frames();
        const std::optional<Files::SaveTrouble> trouble = Files::CurrentSaveTrouble();
        ASSERT_TRUE(trouble);
        EXPECT_EQ(trouble->reason, "no space left on device");
        EXPECT_EQ(trouble->cause, Files::SaveTrouble::Cause::DiskFull);
        // With space free again, the next attempt clears the trouble. The disk is then refilled so
        // that the next writer meets the same state.
        disk.Free();
        app.Wait(1.1f);
        EXPECT_EQ(Files::CurrentSaveTrouble(), std::nullopt);
        disk.Fill();
    }
    disk.Free();
    EXPECT_EQ(Files::Read(suspect.string() + ".damaged"), "old");
    EXPECT_EQ(Files::Read(suspect), "new");
}

/// Plays one frame in which `key` becomes `value`, and is killed.
void SetAndDie(const TempDir& folder, std::string_view key, int value) {
    AsPlayer(folder, [&] {
        TestApp app(ConfigIn(folder));
        Prefs::SetInt(key, value);
        app.Frames();
        // This signal cannot be caught, so no destructor runs and nothing is closed: the folder
        // holds just what the frame itself wrote.
        kill(getpid(), SIGKILL);
    });
}

// What the player's process writes to stderr comes back as the result of AsPlayer, which is how
// values get from there into the test.
void Print(std::string_view key) {
    fmt::print(stderr, "{}={}\n", key, Prefs::GetInt(key));
}

TEST(SaveTest, AReadOnlyFolderAfterAKillShowsTheLastFrameAndSavesOnceItCanBeWritten) {
    const TempDir folder;
    SetAndDie(folder, "coins", 5);
    SetReadOnly(folder, true);
    const std::string seen = AsPlayer(folder, [&] {
        TestApp app(ConfigIn(folder));
        Print("coins");
        // Cannot be saved yet and is held in memory. It reaches the disk by a later attempt, once
        // the folder can be written.
        Prefs::SetInt("coins", 6);
        app.Wait(2);
        SetReadOnly(folder, false);
        app.Wait(1.1f);
        app.Restart();
        fmt::print(stderr, "after ");
        Print("coins");
    });
    EXPECT_THAT(seen, HasSubstr("coins=5\n"));
    EXPECT_THAT(seen, HasSubstr("after coins=6\n"));
    EXPECT_THAT(seen, HasSubstr("it will be tried again"));
}

TEST(SaveTest, WhatAnOlderReadBuiltIsNeverWrittenOverNewerValues) {
    const TempDir folder;
    AsPlayer(folder, [&] {
        TestApp app(ConfigIn(folder));
        // This application closes in the normal way, so 3 ends up in the database file, while the
        // 5 of the killed one stays in the log.
        Prefs::SetInt("coins", 3);
    });
    SetAndDie(folder, "coins", 5);
    // The newest frame, in the write-ahead log, cannot be read, so the game starts from the older one.
    SetReadOnly(folder, true);
    std::filesystem::permissions(folder.Path() / "save.db-wal", std::filesystem::perms::none);
    const std::string seen = AsPlayer(folder, [&] {
        TestApp app(ConfigIn(folder));
        Print("coins");
        // Makes 4 out of the outdated 3. Saving it would destroy the newer 5.
        Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
        app.Wait(2);
        SetReadOnly(folder, false);
        // Now the log can be read again and shows that the disk holds more than this game has
        // seen. Saving stays off, the 4 is dropped, and the restart reads 5.
        std::filesystem::permissions(folder.Path() / "save.db-wal", std::filesystem::perms::owner_all);
        app.Wait(2.2f);
        fmt::print(stderr, "writable={}\n", Prefs::IsWritable());
        app.Restart();
        fmt::print(stderr, "after ");
        Print("coins");
    });
    EXPECT_THAT(seen, HasSubstr("coins=3\n"));
    EXPECT_THAT(seen, HasSubstr("changed on disk after this game read it"));
    EXPECT_THAT(seen, HasSubstr("writable=false\n"));
    EXPECT_THAT(seen, HasSubstr("after coins=5\n"));
}

TEST(SaveTest, ADamagedFileInAReadOnlyFolderIsMovedAsideBeforeTheFirstWrite) {
    const TempDir folder;
    const std::string rubbish(5000, 'x');
    Files::Write(folder.Path() / "save.db", rubbish);
    SetReadOnly(folder, true);
    const std::string seen = AsPlayer(folder, [&] {
        TestApp app(ConfigIn(folder));
        // The rubbish cannot be renamed while the folder is read-only, so this value has to wait
        // until the old file has been moved out of its place.
        Prefs::SetInt("coins", 3);
        app.Wait(2);
        SetReadOnly(folder, false);
        app.Wait(1.1f);
        app.Restart();
        Print("coins");
    });
    EXPECT_THAT(seen, HasSubstr("cannot be moved aside yet"));
    EXPECT_THAT(seen, HasSubstr("coins=3\n"));
    EXPECT_EQ(Files::Read(folder.Path() / "save.db.damaged"), rubbish);
}

TEST(SaveTest, AFolderThatCannotBeOpenedIsPlayedInWithAWarningThatItIsNotLocked) {
    const TempDir folder;
    const std::string seen = AsPlayer(folder, [&] {
        // Without the read permission files can still be made and opened by name, but the folder
        // itself cannot be opened, which the lock needs.
        std::filesystem::permissions(folder.Path(),
                                     std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
        TestApp app(ConfigIn(folder));
        Prefs::SetInt("coins", 8);
        app.Restart();
        Print("coins");
        // Given back so that the folder can be listed and removed afterwards.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    });
    EXPECT_THAT(seen, HasSubstr("cannot be locked (Permission denied)"));
    EXPECT_THAT(seen, HasSubstr("coins=8\n"));
}

TEST(SaveTest, AnEmptyFileBesideOtherSavesIsKeptAsDamagedButAloneItIsANewSave) {
    for (const bool hasOthers : {true, false}) {
        const TempDir folder;
        Files::Write(folder.Path() / "save.db", "");
        // The other file is what tells the cases apart: beside it an empty database means lost
        // values, alone it is simply a first start. Both go on to save normally.
        if (hasOthers) Files::Write(folder.Path() / "events.jsonl", "{}\n");
        TestApp app(ConfigIn(folder));
        EXPECT_EQ(std::filesystem::exists(folder.Path() / "save.db.damaged"), hasOthers);
        Prefs::SetInt("fresh", 1);
        app.Restart();
        EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    }
}

constexpr int kKeyCount = 20;

/// Writes the same rising number to every key in every frame, and says so once through `started`.
[[noreturn]] void WriteUntilKilled(const TempDir& folder, int started) {
    TestApp app(ConfigIn(folder));
    // Goes on one above the last saved number, so the values keep rising from round to round.
    for (int first = Prefs::GetInt("key0") + 1, value = first;; ++value) {
        for (int key = 0; key < kKeyCount; ++key) Prefs::SetInt(fmt::format("key{}", key), value);
        app.Frames();
        // Closing the pipe's last open write end wakes the reader, and by then at least one frame
        // has been saved.
        if (value == first) close(started);
    }
}

TEST(SaveTest, AKilledProcessLeavesWholeFramesOnly) {
    const TempDir folder;
    int lastValue = 0;
    for (int round = 0; round < 25; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        // The child never returns from here, so it does not run the rest of the test.
        if (child == 0) WriteUntilKilled(folder, started[1]);
        // The parent's own copy has to be closed as well, or the read below would never see the
        // end of the pipe.
        close(started[1]);
        char nothing;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // The delay grows from 0 to 24 * 733 = 17592 microseconds, so the kills fall at different
        // points of a frame.
        usleep(round * 733);
        kill(child, SIGKILL);
        // Waits until the child is really gone, as the folder is opened again right after.
        waitpid(child, nullptr, 0);

        const TestApp app(ConfigIn(folder));
        const int value = Prefs::GetInt("key0");
        // Compares with the previous round and stores the new value in one step. It must be
        // strictly greater, since each child saved a frame before it was killed.
        ASSERT_GT(value, std::exchange(lastValue, value));
        // A frame gives all keys the same number, so a differing one would mean that part of a
        // frame was saved.
        for (int key = 1; key < kKeyCount; ++key) ASSERT_EQ(Prefs::GetInt(fmt::format("key{}", key)), value);
    }
}

}  // namespace
}  // namespace yard
