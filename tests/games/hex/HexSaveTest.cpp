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
    EXPECT_THAT(stored, testing::ElementsAre(HexBoard{{11, 1}, {12, 1}, {13, 1}, {22, 2}, {23, 2}},
                                             HexBoard{{13, 2}, {22, 2}, {23, 2}}, HexBoard{{13, 3}}));
    EXPECT_EQ(Prefs::GetInt("hex_score"), 2 + 3 * 2);

    game.Restart();
    game.WaitUntilLoaded();
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{13, 3}}));
    EXPECT_EQ(HexBoardFaults(), "");
    EXPECT_EQ(game.Errors(), "");
}

/// One moment of the save: the board, the score and experience, and the level of the waiting move (or none).
struct HexSaveState {
    HexBoard board;
    int score;
    int exp;
    int move;

    bool operator==(const HexSaveState&) const = default;
    friend void PrintTo(const HexSaveState& state, std::ostream* out) {
        *out << testing::PrintToString(state.board) << " score " << state.score << " exp " << state.exp << " move "
             << state.move;
    }
};

HexSaveState StoredState(const HexGame& game) {
    const int move = Prefs::GetInt("HexChessOneLv");
    return {game.StoredBoard(), Prefs::GetInt("hex_score"), Prefs::GetInt("hex_exp"), move > 0 ? move : 0};
}

// A chain of two merges: the move of a 1 on cell 13 makes a 2, which takes the two 2s.
TEST(HexSave, AGameCutOffInMidRoundStartsWithABoardScoreAndMoveThatAgree) {
    const HexBoard before = {{11, 1}, {12, 1}, {22, 2}, {23, 2}};
    // Every step that the save may hold: the round before its move, or after it with the points of what it shows.
    const std::vector<HexSaveState> wholeSteps = {
        {before, 0, 0, 1},
        {{{11, 1}, {12, 1}, {13, 1}, {22, 2}, {23, 2}}, 0, 0, 0},
        {{{13, 2}, {22, 2}, {23, 2}}, 2, 1, 0},
        {{{13, 3}}, 2 + 3 * 2, 2, 0},
    };
    struct Interruption {
        const char* name;
        std::function<void(HexGame&)> restart;
    };
    const Interruption interruptions[] = {
        {"quit", [](HexGame& game) { game.Restart(); }},
        {"focus loss, then kill",
         [](HexGame& game) {
             game.App().SetFocus(false);
             game.Frames();
             game.RestartAfterKill();
         }},
        {"kill", [](HexGame& game) { game.RestartAfterKill(); }},
    };
    for (const Interruption& interruption : interruptions) {
        for (const float seconds : {0.0f, 0.5f, 1.1f, 1.5f, 2.3f}) {
            SCOPED_TRACE(fmt::format("{} {} s after the drop", interruption.name, seconds));
            HexGame game({.board = before, .move = {1}});
            DropHexMove(game, 13);
            game.Wait(seconds);
            interruption.restart(game);
            const HexSaveState stored = StoredState(game);
            EXPECT_THAT(wholeSteps, testing::Contains(stored));

            game.WaitUntilLoaded();
            ASSERT_TRUE(game.PlayOutRound());
            if (stored.board == before) {
                EXPECT_EQ(CurrentHexBoard(), before);
                ASSERT_EQ(ChessSpawner::instance().WaitingChess().size(), 1u);
                EXPECT_EQ(ChessSpawner::instance().WaitingChess()[0]->LvIndex, 1);
            } else {
                // The round is played out to its end: the five pieces are one 3, and both merges are booked.
                EXPECT_THAT(CurrentHexBoard(), testing::ElementsAre(testing::Pair(testing::_, 3)));
                EXPECT_EQ(HexGameDataMgr::instance().Exp(), 2);
                EXPECT_GE(HexGameDataMgr::instance().Score(), 2 + 3);
            }
            EXPECT_EQ(HexBoardFaults(), "");
            EXPECT_EQ(game.Errors(), "");
        }
    }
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
