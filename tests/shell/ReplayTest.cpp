#include <gmock/gmock.h>
#include <malloc.h>

#include <fstream>

#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "shell/app/GameMgr.h"
#include "support/Game.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace yard {
namespace {

using enum MainGameTypeDefine;

struct Replay {
    Prefs::Values prefs;
    std::string billiards;
    std::vector<std::string> windows;
    std::vector<std::string> texts;

    bool operator==(const Replay&) const = default;
};

/// Some play in every activity, each begun from the save the one before left.
Replay PlayEverywhere(std::uint64_t seed) {
    const TempDir folder;
    AppConfig config = TestApp::DefaultConfig();
    config.saveDir = folder.Path();
    config.seed = seed;
    Replay replay;
    for (const MainGameTypeDefine activity : {e_Ball2048, e_Hex, e_Home, e_Billiard}) {
        Game game({.firstScene = activity}, config);
        game.WaitUntilLoaded();
        game.Play("bot 15 \n monkey 3");
        replay.windows = game.Windows();
        replay.texts = game.Texts();
        replay.prefs = Prefs::All();
    }
    replay.billiards = Files::Read(folder.Path() / "BilliardsSaveData.config").value_or("");
    return replay;
}

TEST(ReplayTest, TheSameSeedAndScriptGiveTheSameStateTwice) {
    const Replay first = PlayEverywhere(3);
    const Replay second = PlayEverywhere(3);
    EXPECT_EQ(second.windows, first.windows);
    EXPECT_EQ(second.texts, first.texts);
    EXPECT_EQ(second.billiards, first.billiards);
    for (const auto& [key, value] : first.prefs) {
        EXPECT_TRUE(second.prefs.contains(key) && second.prefs.at(key) == value) << key << " differs";
    }
    EXPECT_EQ(second.prefs.size(), first.prefs.size());
    // A different seed is a different game, or the comparison above proves nothing.
    EXPECT_NE(PlayEverywhere(4).prefs, first.prefs);
}

constexpr int kChanges = 100;
/// Both multiples of four, so that the same activity is open when the two are compared.
constexpr int kWarmUp = 20;

/// Bytes handed out by the heap and not yet freed.
std::size_t HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    malloc_trim(0);
    return mallinfo2().uordblks;
#endif
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// A hundred changes of activity, each through the game's own way in, leave memory where it was.
TEST(DISABLED_ActivitySoak, AHundredChangesOfActivityLeaveMemoryFlat) {
    Game game({.firstScene = e_Ball2048});
    game.WaitUntilLoaded();
    std::size_t heapAfterWarmUp = 0;
    std::size_t residentAfterWarmUp = 0;
    for (int change = 1; change <= kChanges; ++change) {
        // An advertisement or the store sheet holds the whole application until it is answered.
        while (game.App().IsPaused()) game.Play("bot 0.5");
        GameMgr& shell = GameMgr::instance();
        switch (change % 4) {
            case 0: shell.Open2048Ball(); break;
            case 1: shell.Open2048Hex(); break;
            case 2: shell.OpenBuilding(e_Ball2048); break;
            default: shell.OpenBilliards(); break;
        }
        game.WaitUntilLoaded();
        game.Play("bot 2");
        ASSERT_EQ(game.Errors(), "") << "change " << change;
        const std::size_t heap = HeapInUse();
        if (change == kWarmUp) std::tie(heapAfterWarmUp, residentAfterWarmUp) = std::tuple(heap, ResidentBytes());
        if (change % 10 == 0) {
            std::cout << "change " << change << ": heap " << heap / 1024 << " KiB, resident "
                      << ResidentBytes() / (1024 * 1024) << " MiB\n";
        }
    }
    // What the activities keep, such as the save, may grow a little with the play itself.
    EXPECT_LT(HeapInUse(), heapAfterWarmUp + heapAfterWarmUp / 20);
#ifndef __SANITIZE_ADDRESS__
    // The sanitizer's quarantine of freed memory makes resident memory grow for a while.
    EXPECT_LT(ResidentBytes(), residentAfterWarmUp + residentAfterWarmUp / 10);
#endif
}

}  // namespace
}  // namespace yard
