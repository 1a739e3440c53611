/*
 * Plays the hammer, the planes and the revive on prepared boards, written as maps from cell to
 * level. Most tests aim a tool, change the board before it strikes, let time run and then compare
 * the live board, the stored board and the use counters. The hammer tests first go through the
 * video that grants hammers, and the plane tests place a waiting plane through a stored
 * preference. HexBoardFaults closes most of them, to show that the board still agrees with itself
 * after pieces went away.
 */
#include <gmock/gmock.h>

#include "engine/system/Prefs.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/tools/HammerCtr.h"
#include "games/hex/tools/PlaneCtr.h"
#include "support/HexGame.h"

namespace yard {
namespace {

// The cell must hold a piece, since its object is used unchecked to find the point to tap.
void TapPiece(Game& game, int cell) {
    game.Tap(ScreenPointOf(ChessBoardMgr::instance().GetChess(cell)->Object()));
}

/// The first hammers come from a video.
void TakeUpTheHammer(HexGame& game) {
    // The first tap leads to the video, which brings the count to AddHammerNum, and the second
    // takes the hammer in hand. A failed assertion here leaves only this helper, so the calling
    // test still runs on.
    game.Tap("Hammer");
    game.WatchAd();
    ASSERT_EQ(HexGameDataMgr::instance().HexHummerCount(), HexGameDataMgr::instance().AddHammerNum);
    game.Tap("Hammer");
    ASSERT_TRUE(HammerCtr::instance().CanUserHammer());
}

TEST(HexTools, AHammerBlowOnAPieceThatHasMergedAwayHitsNothing) {
    HexGame game({.board = {{11, 1}, {12, 1}, {33, 4}}, .move = {1}});
    TakeUpTheHammer(game);
    TapPiece(game, 12);
    // The drop follows the tap at once: the 1s on 11, 12 and 13 become a 2 on 13 before the blow
    // lands, so its target is gone. The hammer still counts as used.
    DropHexMove(game, 13);
    game.Wait(3);
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{13, 2}, {33, 4}}));
    EXPECT_EQ(HexGameDataMgr::instance().HexHummerCount(), HexGameDataMgr::instance().AddHammerNum - 1);
    EXPECT_EQ(Prefs::GetInt("HexHammerUseCountStr"), 1);

    // The pooled pieces come back one by one, each in one place.
    for (const int cell : {41, 43, 45, 47, 61, 63}) {
        // The round is played out before and after each drop, so that a piece is ready to drop and
        // the board is at rest when it is checked.
        ASSERT_TRUE(game.PlayOutRound());
        DropHexMove(game, cell);
        ASSERT_TRUE(game.PlayOutRound());
        EXPECT_EQ(HexBoardFaults(), "");
    }
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexTools, AHammerBlowSavesTheBoard) {
    HexGame game({.board = {{11, 1}, {33, 4}}, .move = {2}});
    TakeUpTheHammer(game);
    TapPiece(game, 33);
    game.Wait(2);
    // The stored board is read as well as the counters, since a blow that changed only the live
    // board would bring the piece back at the next start.
    EXPECT_EQ(game.StoredBoard(), (HexBoard{{11, 1}}));
    EXPECT_EQ(HexBoardFaults(), "");
    EXPECT_FALSE(HammerCtr::instance().CanUserHammer());
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexTools, LeavingBeforeAHammerBlowLandsKeepsWhatWasPaidFor) {
    HexGame game({.board = {{11, 1}, {33, 4}}, .move = {2}});
    TakeUpTheHammer(game);
    TapPiece(game, 33);
    // The menu is opened while the blow is still under way, and the way leads to the ball game and
    // back. On return the piece on 33 must be gone and one hammer spent, as if the blow had
    // landed.
    game.Tap("Menu");
    game.Wait(0.6f);
    game.Tap("MenuBall");
    game.WaitUntilLoaded();
    game.Wait(1);
    game.Tap("Menu");
    game.Wait(0.6f);
    game.Tap("MenuHex");
    game.WaitUntilLoaded();
    game.Wait(0.5f);
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{11, 1}}));
    EXPECT_EQ(HexGameDataMgr::instance().HexHummerCount(), HexGameDataMgr::instance().AddHammerNum - 1);
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexTools, PlaneTargetsThatHaveMergedAwayAreSpared) {
    HexGame game(
        {.board = {{11, 1}, {12, 1}, {33, 3}, {34, 4}}, .move = {1}, .prefs = {{"HexPlanePlacedChessIdStr", 34}}});
    const SceneObject* plane = PlaneCtr::instance().WaitingPlane();
    ASSERT_NE(plane, nullptr);
    game.Tap(ScreenPointOf(*plane));
    // The two lowest pieces, on 11 and 12, merge into 13 while the plane is on its way. It must
    // not turn to the 2 on 13 or the 3 on 33 instead.
    DropHexMove(game, 13);
    game.Wait(4);
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{13, 2}, {33, 3}, {34, 4}}));
    EXPECT_EQ(PlaneCtr::instance().WaitingPlane(), nullptr);
    EXPECT_EQ(HexBoardFaults(), "");
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexTools, ThePlaneStrikesTheTwoLowestPiecesAndSavesTheBoard) {
    HexGame game(
        {.board = {{11, 2}, {12, 1}, {33, 1}, {34, 4}}, .move = {1}, .prefs = {{"HexPlanePlacedChessIdStr", 34}}});
    game.Tap(ScreenPointOf(*PlaneCtr::instance().WaitingPlane()));
    game.Wait(4);
    // The two 1s, on 12 and 33, are the lowest. The 4 on 34, which carries the plane, and the 2 on
    // 11 stay.
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{11, 2}, {34, 4}}));
    EXPECT_EQ(game.StoredBoard(), CurrentHexBoard());
    EXPECT_EQ(Prefs::GetInt("HexFlyUseCountStr"), 1);
    // Once the plane has flown, -1 stands for no cell, so it is not put back on 34.
    EXPECT_EQ(Prefs::GetInt("HexPlanePlacedChessIdStr"), -1);
    EXPECT_EQ(HexBoardFaults(), "");
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexTools, BeyondTheFirstStageThePlaneFliesForAVideo) {
    HexGame game({.board = {{11, 2}, {12, 1}, {33, 1}, {34, 4}},
                  .move = {1},
                  .prefs = {{"HexPlanePlacedChessIdStr", 34}, {"hex_Gamelevel", 2}}});
    // The point is kept because the drag and the later tap must both start on the plane.
    const Vec2 plane = ScreenPointOf(*PlaneCtr::instance().WaitingPlane());
    // A press that slides off is no tap.
    game.Drag(plane, plane + Vec2(30, 0), 0.2f);
    game.Wait(2);
    // The game would be paused if the drag had started a video.
    EXPECT_FALSE(game.App().IsPaused());
    EXPECT_EQ(CurrentHexBoard().size(), 4u);

    game.Tap(plane);
    game.WatchAd();
    game.Wait(3);
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{11, 2}, {34, 4}}));
    EXPECT_EQ(Prefs::GetInt("HexFlyUseCountStr"), 1);
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexTools, ABoardThatAHammerIsAboutToOpenIsNotFull) {
    HexGame game({.board = AllButTheLastCell(), .move = {6}});
    TakeUpTheHammer(game);
    TapPiece(game, 11);
    // This drop fills the last cell while the hammer is on its way to 11. The board is full only
    // until the blow lands, so the window for a full board must stay shut.
    DropHexMove(game, 74);
    ASSERT_TRUE(game.WaitUntil([] { return ChessSpawner::instance().CanUseProp(); }, 3));
    EXPECT_FALSE(game.IsOpen(WindowAssetName::HexClearUI));
    EXPECT_FALSE(CurrentHexBoard().contains(11));
    EXPECT_EQ(HexBoardFaults(), "");
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexTools, TheReviveClearsTheLowestPiecesAndDealsAgain) {
    HexGame game({.board = AllButTheLastCell(), .move = {6}});
    DropHexMove(game, 74);
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("Accept"); }));
    // With the revive on offer no tool may be used, and the tools come back only with the next
    // move.
    EXPECT_FALSE(ChessSpawner::instance().CanUseProp());
    game.Tap("Accept");
    game.WatchAd();
    ASSERT_TRUE(game.WaitForMove(3));
    HexBoard before = AllButTheLastCell();
    before[74] = 6;
    int highestCleared = 0;
    for (const auto& [cell, level] : before) {
        // A cell that was filled before and is empty now was cleared. The highest level among
        // those is the bound for the rest: a piece left below it would have been lower than one
        // that was taken, while equal levels may fall on either side.
        if (!CurrentHexBoard().contains(cell)) highestCleared = std::max(highestCleared, level);
    }
    // The drop on 74 filled the board, so the pieces left are the cell count less those cleared.
    EXPECT_EQ(std::ssize(CurrentHexBoard()), ChessBoardMgr::kCellCount - HexGameDataMgr::instance().CleanChessNum);
    for (const auto& [cell, level] : CurrentHexBoard()) EXPECT_GE(level, highestCleared) << cell;
    EXPECT_EQ(game.StoredBoard(), CurrentHexBoard());
    EXPECT_EQ(HexBoardFaults(), "");
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexTools, ABoardLeftWithFewEmptyCellsGetsANearDeathPlaneOnThePiecePlacedLast) {
    HexBoard board = AllButTheLastCell();
    // With the one that the move takes, five cells stay empty: as many as value 2000 allows.
    for (const int cell : {71, 72, 73, 65, 64}) board.erase(cell);
    HexGame game({.board = board, .move = {6}});
    // Six cells are empty before the move, one more than the limit, so no plane waits yet.
    ASSERT_EQ(PlaneCtr::instance().WaitingPlane(), nullptr);
    DropHexMove(game, 74);
    ASSERT_TRUE(game.PlayOutRound());
    EXPECT_NE(PlaneCtr::instance().WaitingPlane(), nullptr);
    EXPECT_EQ(Prefs::GetInt("HexPlanePlacedChessIdStr"), 74);
    EXPECT_EQ(game.Errors(), "");
}

struct SinglePlaneCase {
    const char* name;
    std::map<int, int> values;
    HexBoard after;
};

// Three 1s merge into a 2 on cell 13. A round with as many merges as value 2007, on a board with at least as many
// pieces as value 2008, sends the single mini plane from the 2 to the lowest piece.
TEST(HexTools, ALongChainOnACrowdedBoardSendsAMiniPlaneAtTheLowestPiece) {
    // The last case shows that pieces are counted after the merge: the board held four before the
    // drop, but only those on 13, 33 and 55 remain, fewer than the 4 asked for.
    const SinglePlaneCase cases[] = {
        {"Shipped", {}, {{13, 2}, {33, 3}, {55, 1}}},
        {"OneMergeOnePiece", {{2007, 1}, {2008, 1}}, {{13, 2}, {33, 3}}},
        {"TooFewPieces", {{2007, 1}, {2008, 4}}, {{13, 2}, {33, 3}, {55, 1}}},
    };
    for (const SinglePlaneCase& test : cases) {
        SCOPED_TRACE(test.name);
        HexGame game({.board = {{11, 1}, {12, 1}, {33, 3}, {55, 1}}, .move = {1}, .values = test.values});
        DropHexMove(game, 13);
        ASSERT_TRUE(game.PlayOutRound());
        game.Wait(3);
        EXPECT_EQ(CurrentHexBoard(), test.after);
        EXPECT_EQ(game.StoredBoard(), test.after);
        // The mini plane is not the player's plane, so it leaves this counter alone.
        EXPECT_EQ(Prefs::GetInt("HexFlyUseCountStr"), 0);
        EXPECT_EQ(HexBoardFaults(), "");
        EXPECT_EQ(game.Errors(), "");
    }
}

}  // namespace
}  // namespace yard
