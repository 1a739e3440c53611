/*
 * Plays stretches of the Hex game through drops, taps and waits, mostly breaking off a round by a
 * reset, a restart or a switch to another game. A test gives HexGame a board and a move, lets time
 * run to the moment it wants to disturb, then compares board, score, prefs and open windows. The
 * waits pick the point in the round that gets cut, so changing one changes what is tested.
 */
#include <gmock/gmock.h>

#include "engine/system/Prefs.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/ui/HexUI.h"
#include "shell/windows/WindowMgr.h"
#include "support/HexGame.h"

namespace yard {
namespace {

/// Two of each level that a stage-1 move can have, with the cell that makes three.
const std::map<int, int> kCellThatMerges = {{1, 13}, {2, 33}, {3, 45}, {4, 63}};
const HexBoard kPairsOfEachLevel = {{11, 1}, {12, 1}, {31, 2}, {32, 2}, {46, 3}, {47, 3}, {61, 4}, {62, 4}};

std::vector<Vec3> WaitingPlaces() {
    std::vector<Vec3> places;
    for (const Ref<Chess>& chess : ChessSpawner::instance().WaitingChess())
        places.push_back(chess->Object().Position());
    return places;
}

void ResetFromTheMenu(Game& game) {
    game.Tap("Menu");
    game.Wait(0.6f);
    game.Tap("MenuReset");
    game.Wait(0.4f);
    game.Tap("Confirm");
}

TEST(HexRun, TheFirstPlaneAndTheFirstPairEachGetTheirOwnAnswer) {
    HexBoard board = kPairsOfEachLevel;
    // The 1 dropped on 73 merges with these two, so the four pairs stay whole for the second move,
    // whichever of the four levels it has.
    board.insert({{71, 1}, {72, 1}});
    HexGame game({.board = board,
                  .move = {1},
                  .prefs = {{"HexFirstTriggerPlane", 0}, {"HexFirstCreateDoubleChessStr", 0}},
                  .values = {{2006, 2}},
                  // With this seed, the move dealt as the plane appears is a pair.
                  .seed = 2});
    DropHexMove(game, 73);
    ASSERT_TRUE(game.WaitForMove());
    ASSERT_EQ(ChessSpawner::instance().WaitingChess().size(), 1u) << "the first random move is a single";
    DropHexMove(game, kCellThatMerges.at(ChessSpawner::instance().WaitingChess()[0]->LvIndex));

    // That round ends with the first plane, and deals the first pair.
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen(WindowAssetName::HexSpawnGuideUI); }));
    ASSERT_TRUE(game.IsOpen(WindowAssetName::HexGuideUI));
    game.Wait(0.5f);
    const std::vector<Vec3> pair = WaitingPlaces();
    ASSERT_EQ(pair.size(), 2u);
    // Both guides are open and both are answered by GuideTap; this first tap has to reach the
    // spawn guide alone.
    game.Tap("GuideTap");
    game.Wait(1);
    EXPECT_FALSE(game.IsOpen(WindowAssetName::HexSpawnGuideUI));
    EXPECT_EQ(Prefs::GetInt("HexFirstCreateDoubleChessStr"), 1);
    // Read in the order of the move, the two places have been exchanged.
    EXPECT_THAT(WaitingPlaces(), testing::ElementsAre(pair[1], pair[0]));

    ASSERT_TRUE(game.IsOpen(WindowAssetName::HexGuideUI));
    const HexBoard before = CurrentHexBoard();
    game.Tap("GuideTap");
    game.Wait(4);
    EXPECT_FALSE(game.IsOpen(WindowAssetName::HexGuideUI));
    EXPECT_EQ(Prefs::GetInt("HexFirstTriggerPlane"), 1);
    EXPECT_EQ(Prefs::GetInt("HexFlyUseCountStr"), 1);
    // Each drop adds one piece and merges three into one, so the ten stored pieces became 9, then
    // 8; the plane has to leave 6.
    EXPECT_EQ(CurrentHexBoard().size(), before.size() - 2);
    EXPECT_EQ(HexBoardFaults(), "");
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexRun, ANewRunInMidChainKeepsNothingOfTheLastOne) {
    HexGame game({.board = {{11, 1}, {12, 1}, {22, 2}, {23, 2}}, .move = {1}});
    DropHexMove(game, 13);
    game.Wait(0.3f);
    ResetFromTheMenu(game);
    // Long enough for anything the broken-off chain still had pending to show up in the new run.
    game.Wait(5);
    EXPECT_EQ(CurrentHexBoard(), HexBoard{});
    EXPECT_EQ(game.StoredBoard(), HexBoard{});
    EXPECT_EQ(HexGameDataMgr::instance().Score(), 0);
    EXPECT_TRUE(game.IsOpen(WindowAssetName::HexFirstEnterGuideUI));
    EXPECT_TRUE(ChessSpawner::instance().CanUseProp());
    EXPECT_EQ(HexBoardFaults(), "");
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexRun, QuittingInMidStageWinGoesOnAtTheNextStage) {
    // Three 6s make the 7 that wins the first stage; the 2 on 44 takes no part and is all that the
    // next stage inherits.
    HexGame game({.board = {{11, 6}, {12, 6}, {44, 2}}, .move = {6}});
    DropHexMove(game, 13);
    ASSERT_TRUE(game.WaitUntil([] { return HexGameDataMgr::instance().GameLevel() == 2; }, 3));
    game.Wait(2.6f);
    game.Restart();
    game.WaitUntilLoaded();
    game.Wait(0.5f);

    EXPECT_EQ(HexGameDataMgr::instance().GameLevel(), 2);
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{44, 2}}));
    const auto& hud = dynamic_cast<const HexUI&>(*WindowMgr::instance().Find(WindowAssetName::HexUI));
    EXPECT_EQ(hud.Top->LocalPosition().y, 0);
    // The winning move is on the board: the move now is a new deal, maybe a pair, and has room around cell 55.
    ASSERT_TRUE(game.WaitForMove());
    DropHexMove(game, 55);
    ASSERT_TRUE(game.WaitForMove());
    // Checks just this cell, as the deal decides the levels and whether a second piece lands on
    // 54.
    EXPECT_TRUE(CurrentHexBoard().contains(55));
    EXPECT_EQ(HexBoardFaults(), "");
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexRun, LeavingInMidChainAndComingBackKeepsAWholeBoard) {
    HexGame game({.board = {{11, 1}, {12, 1}, {22, 2}, {23, 2}}, .move = {1}});
    DropHexMove(game, 13);
    game.Wait(0.3f);
    game.Tap("Menu");
    game.Wait(0.6f);
    game.Tap("MenuBall");
    game.WaitUntilLoaded();
    ASSERT_TRUE(game.IsOpen(WindowAssetName::BallUI));
    game.Wait(3);
    game.Tap("Menu");
    game.Wait(0.6f);
    game.Tap("MenuHex");
    game.WaitUntilLoaded();
    // The round goes on where the save left it.
    ASSERT_TRUE(game.WaitForMove());
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{13, 3}}));
    // A merge scores the level it makes times its place in the chain: 2 x 1, then 3 x 2, so
    // leaving must not restart the count.
    EXPECT_EQ(HexGameDataMgr::instance().Score(), 2 + 3 * 2);
    EXPECT_EQ(HexBoardFaults(), "");
    EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace yard
