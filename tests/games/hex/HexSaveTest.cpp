#include <gmock/gmock.h>

#include "engine/system/Prefs.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/board/ChessSpawner.h"
#include "support/HexGame.h"

namespace yard {
namespace {

TEST(HexSave, EveryRoundEndStoresTheBoard) {
    HexGame game({.board = {{11, 3}}, .move = {1}});
    DropHexMove(game, 44);
    ASSERT_TRUE(game.WaitForMove());
    EXPECT_EQ(game.StoredBoard(), (HexBoard{{11, 3}, {44, 1}}));
    EXPECT_EQ(Prefs::GetInt("HexAllPlaedHexCount"), 1);
}

// Whenever the game is interrupted, the stored board holds either the pieces before a merge or its result.
TEST(HexSave, ASaveInMidChainNeverLosesTheMergedPieces) {
    HexGame game({.board = {{11, 1}, {12, 1}, {22, 2}, {23, 2}}, .move = {1}});
    DropHexMove(game, 13);
    std::vector<HexBoard> stored;
    for (int frame = 0; frame < 5 * HexGame::kFramesPerSecond && !ChessSpawner::instance().CanUseProp(); ++frame) {
        game.App().SetFocus(false);
        game.Frames();
        game.App().SetFocus(true);
        if (stored.empty() || stored.back() != game.StoredBoard()) stored.push_back(game.StoredBoard());
    }
    EXPECT_THAT(stored, testing::ElementsAre(HexBoard{{13, 2}, {22, 2}, {23, 2}}, HexBoard{{13, 3}}));
    EXPECT_EQ(Prefs::GetInt("hex_score"), 2 + 3 * 2);

    game.Restart();
    game.WaitUntilLoaded();
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{13, 3}}));
    EXPECT_EQ(HexBoardFaults(), "");
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexSave, StoredPiecesThatCannotBeThereAreSkipped) {
    HexGame game({.boardText = R"({"HexInfoRecords":[{"id":33,"lvIndex":2},{"id":33,"lvIndex":3},
        {"id":10,"lvIndex":1},{"id":75,"lvIndex":1},{"id":48,"lvIndex":1},{"id":44,"lvIndex":999},
        {"id":45,"lvIndex":0},{"id":46,"lvIndex":-2},{"id":47,"lvIndex":1}]})"});
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{33, 2}, {47, 1}}));
    EXPECT_EQ(game.Logged(LogLevel::Warning, "skipped the stored piece"), 7);
    EXPECT_EQ(HexGameDataMgr::instance().CurrentMaxComLv(), 2);
    EXPECT_EQ(HexBoardFaults(), "");

    DropHexMove(game, 11);
    ASSERT_TRUE(game.WaitForMove());
    EXPECT_EQ(game.StoredBoard(), (HexBoard{{11, 1}, {33, 2}, {47, 1}}));
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexSave, AnUnreadableBoardIsLostWithAWarning) {
    HexGame game({.boardText = "{\"HexInfoRecords\":[{\"id\":33"});
    EXPECT_EQ(CurrentHexBoard(), HexBoard{});
    EXPECT_EQ(game.Logged(LogLevel::Warning, "fail to read record from local "), 1);
    EXPECT_TRUE(ChessSpawner::instance().CanUseProp());
    EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace yard
