// The board's geometry and record keeping: neighbours, the lists of free cells and pairs, and the level order.
#include <gmock/gmock.h>

#include "engine/system/Prefs.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/board/ChessBoardMgr.h"
#include "support/HexGame.h"

namespace yard {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A missing piece counts as level 0, which lets a test compare a list that has gaps.
std::vector<int> Levels(const std::vector<Chess*>& pieces) {
    std::vector<int> levels;
    for (const Chess* chess : pieces) levels.push_back(chess ? chess->LvIndex : 0);
    return levels;
}

// Unlike `Levels`, this takes no null entries.
std::vector<int> Cells(const std::vector<Chess*>& pieces) {
    std::vector<int> cells;
    for (const Chess* chess : pieces) cells.push_back(chess->Id);
    return cells;
}

// A pair's code is its first cell times 1000 plus its second: 43044 is cells 43 and 44. In the
// codes used here the lower cell comes first, so 44043 would not be found.
bool Lists(const ChessBoardMgr& board, LinkType type, int code) {
    return std::ranges::find(board.FreePairs(type), code) != board.FreePairs(type).end();
}

TEST(HexBoard, AnEmptyBoardHasEveryCellAndEveryPairFree) {
    HexGame game({.board = {}});
    const ChessBoardMgr& board = ChessBoardMgr::instance();
    // A cell's id is its row times 10 plus its place in the row, so the list runs from 11, the
    // first of row 1, to 74, the last of row 7.
    EXPECT_EQ(board.EmptyCellCount(), ChessBoardMgr::kCellCount);
    EXPECT_EQ(board.EmptyCells().front(), 11);
    EXPECT_EQ(board.EmptyCells().back(), 74);
    for (const LinkType type : kLinkTypes) EXPECT_EQ(board.FreePairs(type).size(), 30u);
    EXPECT_THAT(std::vector(board.FreePairs(LinkType::Row).begin(), board.FreePairs(LinkType::Row).begin() + 4),
                ElementsAre(11012, 12013, 13014, 21022));
    // The first four rows have 4, 5, 6 and 7 cells and so 3, 4, 5 and 6 pairs. That makes 18, and
    // index 18 is the first pair of row 5.
    EXPECT_EQ(board.FreePairs(LinkType::Row)[18], 51052);
    EXPECT_THAT(
        std::vector(board.FreePairs(LinkType::LeftOblique).begin(), board.FreePairs(LinkType::LeftOblique).begin() + 4),
        ElementsAre(11021, 21031, 31041, 12022));
    EXPECT_THAT(std::vector(board.FreePairs(LinkType::RightOblique).begin(),
                            board.FreePairs(LinkType::RightOblique).begin() + 4),
                ElementsAre(41051, 51061, 61071, 31042));
    // Right oblique lines move one place on per row down to row 4 and keep their place below it.
    // The last of them is 14, 25, 36, 47, which ends in the pair 36047.
    EXPECT_EQ(board.FreePairs(LinkType::RightOblique).back(), 36047);
}

TEST(HexBoard, NeighboursComeInTheirFixedOrderAndStopAtTheEdge) {
    HexBoard full;
    // Chosen so that cells 11, 41, 44 and 74 have all their neighbours filled, while those of 14,
    // which are 13, 24 and 25, stay empty.
    for (const int cell : {11, 12, 21, 22, 31, 33, 34, 35, 41, 42, 43, 44, 45, 51, 53, 54, 64, 65, 73, 74}) {
        full[cell] = 1;
    }
    HexGame game({.board = full});
    const ChessBoardMgr& board = ChessBoardMgr::instance();
    EXPECT_THAT(Cells(board.GetNearChess(11)), ElementsAre(12, 21, 22));
    EXPECT_THAT(Cells(board.GetNearChess(41)), ElementsAre(42, 31, 51));
    // The full order: the row's left and right, then upper left, lower left, upper right and lower
    // right. At an edge, the places that do not exist are left out and the rest keep this order.
    EXPECT_THAT(Cells(board.GetNearChess(44)), ElementsAre(43, 45, 33, 53, 34, 54));
    EXPECT_THAT(Cells(board.GetNearChess(74)), ElementsAre(73, 64, 65));
    // Only cells with a piece are listed, so a cell among empty ones has no neighbours here.
    EXPECT_THAT(board.GetNearChess(14), IsEmpty());
}

TEST(HexBoard, APieceTakesItsCellAndItsSixPairsOutOfTheListsAndGivesThemBack) {
    HexGame game({.board = {}});
    ChessBoardMgr& board = ChessBoardMgr::instance();
    LayOutHexBoard({{44, 2}});
    ASSERT_EQ(board.GetChess(44)->LvIndex, 2);
    EXPECT_EQ(board.EmptyCellCount(), ChessBoardMgr::kCellCount - 1);
    for (const int code : {43044, 44045}) EXPECT_FALSE(Lists(board, LinkType::Row, code)) << code;
    for (const int code : {34044, 44053}) EXPECT_FALSE(Lists(board, LinkType::LeftOblique, code)) << code;
    for (const int code : {33044, 44054}) EXPECT_FALSE(Lists(board, LinkType::RightOblique, code)) << code;
    // Three directions with 30 pairs each make 90, and a piece in the middle blocks two in each
    // direction.
    EXPECT_EQ(board.CheckEnableSpawn(), 90 - 6);

    board.RemoveChessInfo(44);
    // The pairs are looked at only after this call, which follows the removal so that it sees the
    // cell as free.
    board.RefreshCombineDirInfo();
    // Freed cells and pairs are added at the end and not sorted back in, so the order of the lists
    // depends on what was played before.
    EXPECT_EQ(board.EmptyCells().back(), 44);
    EXPECT_THAT(std::vector(board.FreePairs(LinkType::Row).end() - 2, board.FreePairs(LinkType::Row).end()),
                ElementsAre(43044, 44045));
    EXPECT_THAT(
        std::vector(board.FreePairs(LinkType::LeftOblique).end() - 2, board.FreePairs(LinkType::LeftOblique).end()),
        ElementsAre(34044, 44053));
    EXPECT_EQ(board.CheckEnableSpawn(), 90);
    EXPECT_EQ(HexBoardFaults(), "");
}

TEST(HexBoard, TheLowestPiecesComeFirst) {
    HexGame game({.board = {{21, 2}, {22, 1}, {23, 2}, {24, 1}, {41, 4}}});
    const ChessBoardMgr& board = ChessBoardMgr::instance();
    std::vector<Chess*> pieces = board.AllChess();
    // Both bounds are included, hence the size less 1. For an empty list that gives 0 and -1,
    // which must return without touching an element.
    ChessBoardMgr::QuickSort(pieces, 0, static_cast<int>(pieces.size()) - 1);
    EXPECT_THAT(Levels(pieces), ElementsAre(1, 1, 2, 2, 4));
    std::vector<Chess*> none;
    ChessBoardMgr::QuickSort(none, 0, -1);
    EXPECT_THAT(none, IsEmpty());

    const auto [lowest, next] = board.GetMiniLvChess();
    EXPECT_THAT(Levels({lowest, next}), ElementsAre(1, 1));
    // Replaces the whole board. With a single piece left, the second of the lowest pair is null,
    // which `Levels` shows as 0.
    LayOutHexBoard({{33, 6}});
    EXPECT_THAT(Levels({board.GetMiniLvChess()[0], board.GetMiniLvChess()[1]}), ElementsAre(6, 0));
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexBoard, AStageBeyondTheLastIsTheLastAndIsStoredSo) {
    HexGame game({.prefs = {{"hex_Gamelevel", 150}}});
    EXPECT_EQ(HexGameDataMgr::instance().GameLevel(), HexGameDataMgr::MaxGameLevelInt);
    // The corrected stage is written back as well, so the stored 150 does not stay behind.
    EXPECT_EQ(Prefs::GetInt("hex_Gamelevel"), HexGameDataMgr::MaxGameLevelInt);
    EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace yard
