#include <gmock/gmock.h>

#include "engine/system/Prefs.h"
#include "gamedata/PlayerLevel.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/board/Chess.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/tools/PlaneCtr.h"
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
                // The round is played out to its end: the five pieces are one 3 where the move was, and the second
                // merge counts as the chain's second.
                EXPECT_EQ(CurrentHexBoard(), (HexBoard{{13, 3}}));
                EXPECT_EQ(HexGameDataMgr::instance().Exp(), 2);
                EXPECT_EQ(HexGameDataMgr::instance().Score(), 2 + 3 * 2);
            }
            EXPECT_EQ(HexBoardFaults(), "");
            EXPECT_EQ(game.Errors(), "");
        }
    }
}

/// What a round leaves behind.
struct HexOutcome {
    HexBoard board;
    int score;
    int exp;

    bool operator==(const HexOutcome&) const = default;
    friend void PrintTo(const HexOutcome& outcome, std::ostream* out) {
        *out << testing::PrintToString(outcome.board) << " score " << outcome.score << " exp " << outcome.exp;
    }
};

HexOutcome CurrentOutcome() {
    const HexGameDataMgr& data = HexGameDataMgr::instance();
    return {CurrentHexBoard(), data.Score(), data.Exp()};
}

// Each round is played through once, then cut off at moments from its placement to just after its second merge, and
// played out after the restart. No move is placed on the first cell of its group.
TEST(HexSave, ARoundCutOffAtAnyMomentEndsAsItWouldHave) {
    struct Round {
        const char* name;
        HexBoard board;
        std::vector<int> move;
        int cell;
        HexOutcome played;
    };
    const Round rounds[] = {
        // The 2 that the three 1s make needs only the 2 beside it.
        {"a pair beside a fresh merge", {{11, 1}, {12, 1}, {23, 2}}, {1}, 13, {{{13, 3}}, 2 + 3 * 2, 2}},
        {"a chain of four",
         {{33, 1}, {43, 1}, {45, 2}, {34, 3}, {54, 4}},
         {1},
         44,
         {{{44, 5}}, 2 + 3 * 2 + 4 * 3 + 5 * 4, 4}},
        // The pair's 1 lands on 44 and its 2 on 43, which the 2 made on 44 takes.
        {"a chain that a pair ends", {{34, 1}, {45, 1}}, {1, 2}, 44, {{{44, 3}}, 2 + 3 * 2, 2}},
        // Of two equal pieces, the outlined one on 43 takes the other and the 1 on 45.
        {"an equal pair", {{45, 1}}, {1, 1}, 44, {{{43, 2}}, 2, 1}},
        // The pair's 1 on 44 and the 1 on 45 are too few until the pair's 2 on 43 has merged.
        {"a search tried again", {{45, 1}, {42, 2}, {32, 2}}, {1, 2}, 44, {{{43, 3}, {44, 2}}, 3 + 2 * 2, 2}},
    };
    struct Interruption {
        const char* name;
        std::function<void(HexGame&)> restart;
    };
    const Interruption interruptions[] = {
        {"quit", [](HexGame& game) { game.Restart(); }},
        {"kill", [](HexGame& game) { game.RestartAfterKill(); }},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        {
            HexGame game({.board = round.board, .move = round.move});
            DropHexMove(game, round.cell);
            ASSERT_TRUE(game.PlayOutRound());
            ASSERT_EQ(CurrentOutcome(), round.played);
        }
        for (const Interruption& interruption : interruptions) {
            for (const float seconds : {0.0f, 0.5f, 1.1f, 1.5f, 2.3f}) {
                SCOPED_TRACE(fmt::format("{} {} s after the drop", interruption.name, seconds));
                HexGame game({.board = round.board, .move = round.move});
                DropHexMove(game, round.cell);
                game.Wait(seconds);
                interruption.restart(game);
                game.WaitUntilLoaded();
                ASSERT_TRUE(game.PlayOutRound());
                EXPECT_EQ(CurrentOutcome(), round.played);
                EXPECT_EQ(HexBoardFaults(), "");
                EXPECT_EQ(game.Errors(), "");
            }
        }
    }
}

TEST(HexSave, StoredPiecesThatCannotBeThereAreSkipped) {
    HexGame game({.boardText = R"({"HexInfoRecords":[{"id":33,"lvIndex":2},{"id":33,"lvIndex":3},
        {"id":10,"lvIndex":1},{"id":75,"lvIndex":1},{"id":48,"lvIndex":1},{"id":44,"lvIndex":999},
        {"id":45,"lvIndex":0},{"id":46,"lvIndex":-2},{"id":47,"lvIndex":1}]})"});
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{33, 2}, {47, 1}}));
    EXPECT_EQ(game.Logged(LogLevel::Warning, "skipped the stored piece"), 7);
    EXPECT_TRUE(Prefs::HasKey("hexList.damaged")) << "kept as it was before a board with less in it replaces it";
    EXPECT_EQ(HexGameDataMgr::instance().CurrentMaxComLv(), 2);
    EXPECT_EQ(HexBoardFaults(), "");

    DropHexMove(game, 11);
    ASSERT_TRUE(game.WaitForMove());
    EXPECT_EQ(game.StoredBoard(), (HexBoard{{11, 1}, {33, 2}, {47, 1}}));
    EXPECT_EQ(game.Errors(), "");
}

// A round cannot hold more merges than a board of 37 cells has pieces to give, nor a piece a combo above them.
TEST(HexSave, AStoredRoundCountsNoMoreThanPlayCanHaveLeftAndItsEmptyCellsAreLeftOut) {
    const std::string stored = R"({"HexInfoRecords":[{"id":11,"lvIndex":1},{"id":12,"lvIndex":1},{"id":13,"lvIndex":1}],
        "Round":{"checks":[{"id":13,"isLvUp":false,"combo":1000000,"viceId":7},{"id":55,"isLvUp":false,"combo":1,"viceId":0}],
        "merges":2000000000,"planeChess":56,"miniPlaneChess":13}})";
    HexGame game({.boardText = stored, .move = {}, .prefs = {{"hex_score", 16}}});
    const HexRoundRecord& round = *HexGameDataMgr::instance().Record().Round;
    EXPECT_EQ(round.merges, 36);
    ASSERT_EQ(round.checks.size(), 1u);
    EXPECT_EQ(round.checks[0], (HexRoundChessRecord{.id = 13, .isLvUp = false, .combo = 37, .viceId = 1}));
    EXPECT_EQ(round.planeChess, 0);
    EXPECT_EQ(round.miniPlaneChess, 13);
    EXPECT_EQ(Prefs::GetString("hexList.damaged"), stored);
    EXPECT_EQ(game.Logged(LogLevel::Warning, "the stored round's"), 5);

    ASSERT_TRUE(game.PlayOutRound());
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{13, 2}}));
    // The 2 that the three 1s make, at a combo one above the round's 36 merges.
    EXPECT_EQ(HexGameDataMgr::instance().Score(), 16 + 2 * 38);
    EXPECT_EQ(HexBoardFaults(), "");
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexSave, AStoredNumberOutsideWhatPlayCanReachIsKeptAsideAndReadsAsTheNearest) {
    const struct {
        const char* key;
        int stored;
        int reads;
        std::function<int()> held;
    } cases[] = {
        {"hex_MaxGamelevel", 0, 1, [] { return HexGameDataMgr::instance().MaxGameLevel(); }},
        {"hex_MaxGamelevel", -40, 1, [] { return HexGameDataMgr::instance().MaxGameLevel(); }},
        {"hex_MaxGamelevel", 250, 100, [] { return HexGameDataMgr::instance().MaxGameLevel(); }},
        {"hex_Gamelevel", 150, 100, [] { return HexGameDataMgr::instance().GameLevel(); }},
        // The largest need of the level table is 80.
        {"hex_exp", 2'000'000'000, 79, [] { return HexGameDataMgr::instance().Exp(); }},
        {"hex_Scorelevel", 2'000'000'000, PlayerLevel::kHighest,
         [] { return HexGameDataMgr::instance().ScoreLevel(); }},
    };
    for (const auto& [key, stored, reads, held] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, stored));
        HexGame game({.prefs = {{key, stored}}});
        EXPECT_EQ(held(), reads);
        EXPECT_EQ(Prefs::GetInt(std::string(key) + ".damaged"), stored);
        EXPECT_EQ(game.Logged(LogLevel::Warning, fmt::format("\"{}\" is {}; it reads as {}", key, stored, reads)), 1);
        EXPECT_EQ(game.Logged(LogLevel::Warning, ".damaged"), 1);
        EXPECT_EQ(game.Errors(), "");
    }
    HexGame game({.prefs = {{"hex_MaxGamelevel", 100}, {"hex_exp", 79}, {"hex_Scorelevel", PlayerLevel::kHighest}}});
    EXPECT_EQ(game.Logged(LogLevel::Warning, ".damaged"), 0) << "the bounds themselves are sound";
}

TEST(HexSave, AStoredMoveThatThisStageCannotDealIsDealtAfreshWithAWarning) {
    // The first stage's target is 7.
    for (const std::vector<int>& move : {std::vector{999}, std::vector{7}, std::vector{2, 40}}) {
        SCOPED_TRACE(testing::PrintToString(move));
        HexGame game({.board = {{11, 1}}, .move = move});
        ASSERT_TRUE(game.WaitForMove());
        for (const Ref<Chess>& piece : ChessSpawner::instance().WaitingChess()) {
            EXPECT_LT(piece->LvIndex, HexGameDataMgr::instance().CurrentTargetLv);
        }
        EXPECT_EQ(Prefs::GetInt("HexChessOneLv.damaged"), move[0]);
        EXPECT_EQ(game.Logged(LogLevel::Warning, "the stored move"), 1);
        EXPECT_EQ(game.Errors(), "");
    }
}

TEST(HexSave, AStoredPlaneOnACellWithoutAPieceIsLeftOutWithAWarning) {
    for (const int cell : {55, 9, 300}) {
        SCOPED_TRACE(cell);
        HexGame game({.board = {{11, 2}, {34, 4}}, .prefs = {{"HexPlanePlacedChessIdStr", cell}}});
        game.Wait(2);
        EXPECT_FALSE(PlaneCtr::instance().WaitingPlane());
        EXPECT_EQ(Prefs::GetInt("HexPlanePlacedChessIdStr.damaged"), cell);
        EXPECT_EQ(game.Logged(LogLevel::Warning, "the stored plane"), 1);
        EXPECT_EQ(game.Errors(), "");
    }
    HexGame game({.board = {{11, 2}, {34, 4}}, .prefs = {{"HexPlanePlacedChessIdStr", -1}}});
    game.Wait(2);
    EXPECT_EQ(game.Logged(LogLevel::Warning, "the stored plane"), 0) << "no plane is no damage";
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
