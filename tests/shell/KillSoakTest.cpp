#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/system/Random.h"
#include "support/Game.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
constexpr MainGameTypeDefine kActivities[] = {MainGameTypeDefine::e_Ball2048, MainGameTypeDefine::e_Hex,
                                              MainGameTypeDefine::e_Home, MainGameTypeDefine::e_Billiard};
/// The kill falls anywhere from the start-up to some seconds of play.
constexpr int kLongestLifeMs = 3000;
constexpr const char* kSaveFiles[] = {"BilliardsSaveData.config"};

AppConfig ConfigIn(const fs::path& folder, int seed) {
    AppConfig config = TestApp::DefaultConfig();
    config.saveDir = folder;
    config.seed = seed;
    return config;
}

/// Every stored key and save file, as the running game holds them.
std::uint64_t SavedState(const fs::path& folder) {
    std::string state;
    for (const auto& [key, value] : Prefs::All()) {
        state += key + '\0' + std::to_string(value.index()) + '\0';
        std::visit([&](const auto& held) { state += fmt::format("{}", held); }, value);
        state += '\n';
    }
    for (const char* name : kSaveFiles) state += Files::Read(folder / name).value_or("(none)") + '\n';
    return std::hash<std::string>{}(state);
}

/// Plays until killed, and after every saved frame sends the state that is now on disk through `report`.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, int seed, MainGameTypeDefine activity, int report) {
    Game game({.firstScene = activity}, ConfigIn(folder, seed));
    game.afterFrame = [&] {
        const std::uint64_t state = SavedState(folder);
        if (write(report, &state, sizeof state) != sizeof state) _exit(EXIT_FAILURE);
    };
    game.WaitUntilLoaded();
    for (;;) RunBot(game, 60);
}

/// The last state the child reported before it died.
std::optional<std::uint64_t> LastReport(int report, std::chrono::milliseconds life, pid_t child) {
    std::optional<std::uint64_t> last;
    const auto end = std::chrono::steady_clock::now() + life;
    bool isKilled = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (!isKilled && left.count() <= 0) {
            kill(child, SIGKILL);
            isKilled = true;
        }
        pollfd waiting{.fd = report, .events = POLLIN};
        poll(&waiting, 1, isKilled ? 1000 : static_cast<int>(std::max<long>(left.count(), 0)));
        std::uint64_t state;
        const ssize_t got = read(report, &state, sizeof state);
        if (got == sizeof state) last = state;
        if (got == 0) return last;  // every copy of the writing end is closed: the child is dead
    }
}

std::vector<std::string> DamagedThings(const fs::path& folder) {
    std::vector<std::string> damaged;
    for (const auto& [key, value] : Prefs::All()) {
        if (key.ends_with(".damaged")) damaged.push_back(key);
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".damaged") damaged.push_back(entry.path().filename());
    }
    return damaged;
}

std::string Warnings(const TestApp& app) {
    std::string warnings;
    for (const LogEntry& entry : app.Entries()) {
        if (entry.level >= LogLevel::Warning) warnings += entry.message + '\n';
    }
    return warnings;
}

/// Reads the save as the engine alone finds it, before any game touches it.
std::uint64_t StateOnDisk(const fs::path& folder) {
    const TestApp engine(ConfigIn(folder, 1));
    EXPECT_THAT(DamagedThings(folder), testing::IsEmpty());
    EXPECT_EQ(Warnings(engine), "");
    return SavedState(folder);
}

TEST(DISABLED_KillSoak, EveryStartAfterAKillWorksAndFindsTheLastSavedFrame) {
    const TempDir folder;
    RandomSource dice(11);
    std::uint64_t saved = StateOnDisk(folder.Path());
    int exact = 0;
    int justAfterASave = 0;
    for (int round = 0; round < kKills; ++round) {
        const MainGameTypeDefine activity = kActivities[round % std::size(kActivities)];
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            PlayUntilKilled(folder.Path(), round + 1, activity, report[1]);
        }
        close(report[1]);
        const auto reported = LastReport(report[0], std::chrono::milliseconds(dice.Int(0, kLongestLifeMs)), child);
        close(report[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << ": the game died early";

        // A kill that falls between a frame's save and its report finds one frame more than reported.
        const std::uint64_t found = StateOnDisk(folder.Path());
        (found == reported.value_or(saved) ? exact : justAfterASave) += 1;
        ASSERT_FALSE(HasFailure()) << "round " << round;

        {
            Game next({.firstScene = kActivities[(round + 1) % std::size(kActivities)]}, ConfigIn(folder.Path(), 1));
            next.WaitUntilLoaded();
            next.Wait(1);
            ASSERT_EQ(Warnings(next), "") << "round " << round;
        }
        saved = StateOnDisk(folder.Path());
    }
    std::cout << kKills << " kills: " << exact << " found the last reported frame, " << justAfterASave
              << " one frame more\n";
    // That window is a few microseconds of a frame of milliseconds.
    EXPECT_LT(justAfterASave, kKills / 10);
}

}  // namespace
}  // namespace yard
