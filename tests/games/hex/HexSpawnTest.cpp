#include <gmock/gmock.h>

#include "engine/system/Prefs.h"
#include "games/hex/board/ChessSpawner.h"
#include "support/HexGame.h"

namespace yard {
namespace {

/// Every cell at level 5 but the empty ones, and a few lower pieces.
HexBoard AllBut(const std::vector<int>& empty, const HexBoard& lower) {
    HexBoard board;
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7 - std::abs(row - 3); ++column) board[11 + 10 * row + column] = 5;
    }
    for (const int cell : empty) board.erase(cell);
    for (const auto& [cell, level] : lower) board[cell] = level;
    return board;
}

std::vector<int> WaitingLevels() {
    std::vector<int> levels;
    for (const Ref<Chess>& chess : ChessSpawner::instance().WaitingChess()) levels.push_back(chess->LvIndex);
    return levels;
}

struct Protection {
    std::vector<int> empty;
    HexBoard lower;
    /// None when no protection pair is dealt.
    std::vector<int> move;
    int direction;
    /// Whether the level came from a piece next to the pair's first cell, on the side of the second waiting piece.
    bool isFromFirstCell;
};

// A novice with at most three free pairs gets a pair of the lowest level next to the pair that the board picks,
// unless more than three cells belong to one free pair only.
TEST(HexSpawn, ANoviceInATightSpotIsDealtAPairThatFits) {
    const std::vector<Protection> cases = {
        {{33, 34, 35}, {{32, 2}, {45, 1}}, {1, 1}, 1, false}, {{33, 34, 35}, {{22, 2}, {45, 2}}, {2, 2}, 1, true},
        {{33, 34, 35}, {{24, 3}, {45, 4}}, {3, 3}, 1, false}, {{23, 33}, {{22, 2}, {43, 1}}, {1, 1}, 2, false},
        {{23, 33}, {{12, 1}, {43, 3}}, {1, 1}, 2, true},      {{11, 12, 73, 74}, {{21, 1}}, {}, 0, false},
    };
    for (const Protection& protection : cases) {
        SCOPED_TRACE(fmt::format("empty {}", fmt::join(protection.empty, " ")));
        // The stored move is replaced, or dealt where the board refuses a pair.
        HexGame game({.board = AllBut(protection.empty, protection.lower),
                      .move = {1},
                      .prefs = {{"HexNoviceProtectionStr", 0}}});
        if (protection.move.empty()) {
            EXPECT_EQ(WaitingLevels().size(), 1u);
        } else {
            EXPECT_EQ(WaitingLevels(), protection.move);
            EXPECT_EQ(Prefs::GetInt("HexChessDir"), protection.direction);
            // The piece on the side that gave the level is the one that the other merges into.
            const auto& pair = ChessSpawner::instance().WaitingChess();
            EXPECT_EQ(pair[1]->ViceId < pair[0]->ViceId, protection.isFromFirstCell);
        }
        EXPECT_EQ(game.Errors(), "");
    }
}

}  // namespace
}  // namespace yard
