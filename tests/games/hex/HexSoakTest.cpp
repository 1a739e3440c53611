/*
 * Lets a bot play the hexagon game for half an hour of game time on each of five seeds. Play runs
 * in slices of one minute, and after each slice the test checks that no error was logged, that the
 * hexagon scene is still active and that the stored count of placed pieces has moved. The
 * DISABLED_ prefix makes GoogleTest skip it unless disabled tests are asked for.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/system/Prefs.h"
#include "games/hex/board/ChessSpawner.h"
#include "support/HexGame.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

constexpr float kMinutes = 30;
constexpr float kCheckSeconds = 60;

TEST(DISABLED_HexSoak, HalfAnHourOfPlayOnFiveSeedsLogsNoErrorAndNeverStalls) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        HexGame game({.prefs = {{"HexFirstEnterGameGuideStr", 0},
                                {"HexFirstTriggerPlane", 0},
                                {"HexFirstShowPlanePopStr", 0},
                                {"HexFirstCreateDoubleChessStr", 0},
                                {"HexNoviceProtectionStr", 0}},
                      .seed = seed});
        int placed = 0;
        int stages = 1;
        for (float played = 0; played < kMinutes * 60; played += kCheckSeconds) {
            RunBot(game, kCheckSeconds);
            ASSERT_EQ(game.Errors(), "") << "after " << played + kCheckSeconds << " s";
            ASSERT_EQ(Scenes::ActiveName(), "2048Hex");
            const int placedNow = Prefs::GetInt("HexAllPlaedHexCount");
            ASSERT_NE(placedNow, placed) << "no piece placed for a minute, after " << played << " s";
            placed = placedNow;
            stages = std::max(stages, Prefs::GetInt("hex_MaxGamelevel"));
            // The board is compared only at rest, so a minute that ends with no move ready within
            // 5 seconds skips this check.
            if (game.WaitForMove(5)) {
                EXPECT_EQ(HexBoardFaults(), "");
            }
        }
        fmt::print("seed {}: stage {} at most, score {}, best {}\n", seed, stages, Prefs::GetInt("hex_score"),
                   Prefs::GetInt("hex_bestScore"));
    }
}

}  // namespace
}  // namespace yard
