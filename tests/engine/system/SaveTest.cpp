#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "support/TestApp.h"

namespace yard {
namespace {

AppConfig ConfigIn(const TempDir& folder) {
    AppConfig config = TestApp::DefaultConfig();
    config.saveDir = folder.Path();
    return config;
}

TEST(SaveTest, ValuesSurviveARestartAndAWrongTypeIsKeptAside) {
    TestApp app;
    Prefs::SetInt("count", -7);
    Prefs::SetFloat("ratio", 0.1f);
    Prefs::SetString("text", std::string("a\0b", 3));
    Prefs::SetInt("gone", 1);
    app.Frames();
    Prefs::DeleteKey("gone");
    app.Restart();

    EXPECT_EQ(Prefs::GetInt("count"), -7);
    EXPECT_EQ(Prefs::GetFloat("ratio"), 0.1f);
    EXPECT_FALSE(Prefs::HasKey("gone"));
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

TEST(SaveTest, ASecondGameOnTheSameFolderIsRefused) {
    TestApp app;
    EXPECT_THROW(Application{app.App().Config()}, FatalError);
}

TEST(SaveTest, AFailedStartSavesNothing) {
    TestApp app;
    Prefs::SetInt("half", 1);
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
    const rlimit full{0, roomy.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    Log::SetPrintLevel(LogLevel::Exception);
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("coins", 12);
    Files::Save(app.SaveDir() / "table", "whole");
    app.Wait(3);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(app.Logged(LogLevel::Warning, "tried again"), 2);

    app.Wait(1.1f);
    EXPECT_TRUE(Prefs::IsWritable());
    EXPECT_EQ(Files::Read(app.SaveDir() / "table"), "whole");
    app.Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 12);
}

constexpr int kKeyCount = 20;

/// Writes the same rising number to every key in every frame, and says so once through `started`.
[[noreturn]] void WriteUntilKilled(const TempDir& folder, int started) {
    TestApp app(ConfigIn(folder));
    for (int first = Prefs::GetInt("key0") + 1, value = first;; ++value) {
        for (int key = 0; key < kKeyCount; ++key) Prefs::SetInt(fmt::format("key{}", key), value);
        app.Frames();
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
        if (child == 0) WriteUntilKilled(folder, started[1]);
        close(started[1]);
        char nothing;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(round * 733);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const TestApp app(ConfigIn(folder));
        const int value = Prefs::GetInt("key0");
        ASSERT_GT(value, std::exchange(lastValue, value));
        for (int key = 1; key < kKeyCount; ++key) ASSERT_EQ(Prefs::GetInt(fmt::format("key{}", key)), value);
    }
}

}  // namespace
}  // namespace yard
