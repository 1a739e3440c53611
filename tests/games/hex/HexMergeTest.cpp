#include <gmock/gmock.h>

#include <set>

#include "games/hex/HexGameDataMgr.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/board/CombineMgr.h"
#include "support/HexGame.h"

namespace yard {
namespace {

/// A cell as a row and a column in steps of half a cell, so that the six neighbours are plain offsets.
struct Spot {
    int row;
    int column;
};

Spot SpotOf(int cell) {
    const int row = cell / 10 - 1;
    const int indent = std::min(row, 6 - row);
    return {row, 2 * (cell % 10 - 1) - indent};
}

bool AreNeighbours(int a, int b) {
    const Spot p = SpotOf(a);
    const Spot q = SpotOf(b);
    const int across = std::abs(p.column - q.column);
    return p.row == q.row ? across == 2 : std::abs(p.row - q.row) == 1 && across == 1;
}

/// The cells of the same level that the piece on `start` touches, through one another, itself included.
std::set<int> FloodFill(const HexBoard& board, int start) {
    std::set<int> group{start};
    std::vector<int> open{start};
    while (!open.empty()) {
        const int cell = open.back();
        open.pop_back();
        for (const auto& [other, level] : board) {
            if (level == board.at(start) && AreNeighbours(cell, other) && group.insert(other).second) {
                open.push_back(other);
            }
        }
    }
    return group;
}

std::vector<int> AllCells() {
    std::vector<int> cells;
    for (const auto& [id, info] : ChessBoardMgr::instance().Cells()) cells.push_back(id);
    return cells;
}

struct HexMerge : testing::Test {
    /// Puts a piece on `cell` as the player would, and starts the round; the search runs at once.
    Chess& Place(int cell, int level, bool isLvUp) {
        Chess& chess = ChessSpawner::instance().GetChess(level);
        chess.SetChessContainer(ChessBoardMgr::instance().GetChessContainer(cell));
        chess.InitPlacedState(false, true);
        chess.setIsLvUpChess(isLvUp);
        CombineMgr::instance().AddChess(chess, false);
        CombineMgr::instance().CheckCombine();
        return chess;
    }

    HexGame game{{.prefs = {{"hex_Gamelevel", 100}}}};
};

TEST_F(HexMerge, TheSearchTakesWhatAFloodFillFinds) {
    const std::vector<int> cells = AllCells();
    ASSERT_EQ(cells.size(), 37u);
    int mergedRounds = 0;
    for (int round = 0; round < 150; ++round) {
        HexBoard board;
        const float crowd = game.dice.Float(0.3f, 0.8f);
        for (const int cell : cells) {
            if (game.dice.Float(0, 1) < crowd) board[cell] = game.dice.Int(1, 4);
        }
        std::vector<int> empty;
        std::ranges::copy_if(cells, std::back_inserter(empty), [&](int cell) { return !board.contains(cell); });
        if (empty.empty()) continue;
        const int root = empty[game.dice.Int(0, std::ssize(empty))];
        const bool isLvUp = game.dice.Int(0, 3) == 0;
        const int level = game.dice.Int(1, 4);
        LayOutHexBoard(board);
        board[root] = level;

        const std::set<int> group = FloodFill(board, root);
        const bool merges = group.size() >= (isLvUp ? 2u : 3u);
        HexBoard expected = board;
        if (merges) {
            for (const int cell : group) expected.erase(cell);
            expected[root] = level;
        }
        const int score = HexGameDataMgr::instance().Score();
        // The round ends by dealing anew, and throws out the move that was waiting meanwhile.
        const std::vector<Ref<Chess>> leftovers = ChessSpawner::instance().WaitingChess();
        Place(root, level, isLvUp);
        SCOPED_TRACE(fmt::format("round {}: level {} on {}{}", round, level, root, isLvUp ? ", a merge's result" : ""));
        EXPECT_EQ(CurrentHexBoard(), expected);

        ASSERT_TRUE(game.PlayOutRound(60, [&] {
            return std::ranges::none_of(leftovers, [](const Ref<Chess>& chess) { return chess.Get() != nullptr; });
        }));
        EXPECT_EQ(HexBoardFaults(), "");
        EXPECT_EQ(game.StoredBoard(), CurrentHexBoard());
        if (merges) {
            ++mergedRounds;
            EXPECT_GE(HexGameDataMgr::instance().Score(), score + level + 1);
        }
    }
    EXPECT_GT(mergedRounds, 30);
    EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace yard
