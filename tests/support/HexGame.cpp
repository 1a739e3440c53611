/*
 * Starts the hex game on a prepared board and move, plays moves by dragging, and checks the live
 * board's bookkeeping. A HexBoard maps cell ids to piece levels and is the common form for setups,
 * the live board and the save, so the three can be compared directly. The constructor writes
 * preferences and any changed value table before the first frame; LayOutHexBoard instead replaces
 * the pieces of a game already running.
 */
#include "support/HexGame.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/render/Camera.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "games/hex/HexGameMgr.h"
#include "games/hex/board/ChessSpawner.h"

namespace yard {
namespace {

AppConfig ConfigFor(const HexSetup& setup) {
    AppConfig config = TestApp::DefaultConfig();
    config.screenSize = setup.screen;
    config.seed = setup.seed;
    return config;
}

}  // namespace

HexBoard CurrentHexBoard() {
    HexBoard board;
    for (const Chess* chess : ChessBoardMgr::instance().AllChess()) board[chess->Id] = chess->LvIndex;
    return board;
}

Vec2 ScreenPointOf(const SceneObject& object) {
    return Camera::Main()->WorldToScreen(object.Position());
}

Vec2 ScreenPointOfCell(int cell) {
    return ScreenPointOf(ChessBoardMgr::instance().GetChessContainer(cell)->Object());
}

void DropHexMove(Game& game, int cell, float seconds, Vec2 miss) {
    const SceneObject& spawner = ChessSpawner::instance().Object();
    // The first waiting piece's offset from the spawner. At least one piece must be waiting, or
    // at(0) throws.
    const Vec3 firstPiece = ChessSpawner::instance().WaitingChess().at(0)->Object().Position() - spawner.Position();
    const Vec3 goal = ChessBoardMgr::instance().GetChessContainer(cell)->Object().Position() + Vec3(miss, 0);
    // A carried piece lies at the pointer plus the carry offset plus its own offset in the move,
    // so both are subtracted to bring the first piece to the goal. With a goal at x 2 and offsets
    // of -0.5 and 0, the pointer must end at x 2.5.
    const Vec3 pointer = goal - firstPiece - ChessSpawner::kCarryOffset;
    game.Drag(ScreenPointOf(spawner), Camera::Main()->WorldToScreen(pointer), seconds);
}

void LayOutHexBoard(const HexBoard& board) {
    HexGameMgr::instance().CleanAllHex();
    ChessBoardMgr& cells = ChessBoardMgr::instance();
    for (const auto& [id, level] : board) {
        Chess& chess = ChessSpawner::instance().GetChess(level);
        chess.SetChessContainer(cells.GetChessContainer(id));
        chess.InitPlacedState(false, true);
    }
    // Done once after the last piece, since the information depends on the finished layout.
    cells.RefreshCombineDirInfo();
}

// Compares what the board says of itself with what its cells show, and returns one line for each
// difference; an empty text means that none was found. It recomputes the empty cells and free
// pairs from the cells alone, then holds them against the board's own lists.
std::string HexBoardFaults() {
    const ChessBoardMgr& board = ChessBoardMgr::instance();
    std::string faults;
    std::vector<int> empty;
    std::set<const Chess*> seen;
    for (const auto& [id, info] : board.Cells()) {
        if (!info.chess) {
            // Ids are gathered in the order of Cells(). That order must be ascending, as the
            // comparison with the sorted list and the binary search below both rely on it.
            empty.push_back(id);
            continue;
        }
        const Chess& chess = *info.chess;
        if (chess.Id != id) faults += fmt::format("the piece on {} has the cell {}\n", id, chess.Id);
        if (!chess.Object().IsActive()) faults += fmt::format("the piece on {} is in the pool\n", id);
        // A piece met a second time is held by two cells, which the id check alone would report
        // only as a mismatch.
        if (!seen.insert(&chess).second) faults += fmt::format("the piece on {} stands on another cell too\n", id);
    }

    std::vector<int> listed = board.EmptyCells();
    std::ranges::sort(listed);
    if (listed != empty)
        faults += fmt::format("empty cells [{}], listed [{}]\n", fmt::join(empty, " "), fmt::join(listed, " "));
    // One direction for each of the three axes is enough: a pair is found from its one end and so
    // is counted once, never again from the other.
    const std::map<LinkType, int (*)(int)> nextCell = {{LinkType::Row, ChessBoardMgr::GetRightId},
                                                       {LinkType::LeftOblique, ChessBoardMgr::GetLeftdownId},
                                                       {LinkType::RightOblique, ChessBoardMgr::GetRightdownId}};
    for (const auto& [type, next] : nextCell) {
        std::vector<int> pairs;
        for (const int id : empty) {
            if (std::ranges::binary_search(empty, next(id)))
                pairs.push_back(id * ChessBoardMgr::kPairCodeBase + next(id));
        }
        std::vector<int> listedPairs = board.FreePairs(type);
        std::ranges::sort(listedPairs);
        if (listedPairs != pairs) {
            faults += fmt::format("free pairs of kind {}: [{}], listed [{}]\n", static_cast<int>(type),
                                  fmt::join(pairs, " "), fmt::join(listedPairs, " "));
        }
    }
    return faults;
}

HexBoard AllButTheLastCell() {
    HexBoard board;
    int index = 0;
    for (const int row : {10, 20, 30, 40, 50, 60, 70}) {
        // Rows grow from 4 cells to 7 and shrink back: row 10 has 7 - 3 = 4, row 40 has 7, row 70
        // has 4 again, 37 in all. Without cell 74, 36 are filled.
        const int length = 7 - std::abs(row / 10 - 4);
        // Levels run 1 to 5 and start over, across row ends too: 11 to 14 get 1 to 4, 21 gets 5
        // and 22 gets 1.
        for (int column = 1; column <= length; ++column) board[row + column] = 1 + index++ % 5;
    }
    board.erase(74);
    return board;
}

HexGame::HexGame(const HexSetup& setup) : Game({.firstScene = MainGameTypeDefine::e_Hex}, ConfigFor(setup)) {
    for (const char* flag : {"HexFirstEnterGameGuideStr", "HexFirstTriggerPlane", "HexFirstShowPlanePopStr",
                             "HexFirstCreateDoubleChessStr", "HexNoviceProtectionStr"}) {
        // Marks these first-time events as already seen. The setup's own prefs are written later
        // and can set a flag back.
        Prefs::SetInt(flag, 1);
    }
    // A level of -1 stands for no prepared piece, so a move of one level leaves the second at -1.
    Prefs::SetInt("HexChessOneLv", setup.move.empty() ? -1 : setup.move[0]);
    Prefs::SetInt("HexChessTwoLv", setup.move.size() < 2 ? -1 : setup.move[1]);
    for (const auto& [key, value] : setup.prefs) Prefs::SetInt(key, value);
    if (!setup.values.empty()) _OverrideValues(setup.values);
    auto records = nlohmann::json::array();
    for (const auto& [id, level] : setup.board) records.push_back({{"id", id}, {"lvIndex", level}});
    // A given boardText goes in as it stands, valid or not, and the board is then ignored.
    Prefs::SetString("hexList",
                     setup.boardText.empty() ? nlohmann::json{{"HexInfoRecords", records}}.dump() : setup.boardText);
    WaitUntilLoaded();
    Wait(0.3f);
}

/// A copy of the value table in the save folder stands in for the shipped one.
void HexGame::_OverrideValues(const std::map<int, int>& values) const {
    constexpr char kTable[] = "data/valueconfig.json";
    auto rows = nlohmann::json::parse(Files::Read(Files::AssetDir() / kTable).value());
    for (auto& row : rows) {
        // Only rows whose id is listed change; an id that the table lacks is passed over without
        // an error.
        if (const auto value = values.find(row.at("id")); value != values.end()) row["value"] = value->second;
    }
    std::filesystem::create_directories(SaveDir() / "data");
    Files::Write(SaveDir() / kTable, rows.dump());
}

bool HexGame::WaitForMove(float seconds) {
    return WaitUntil([] { return ChessSpawner::instance().CanUseProp(); }, seconds);
}

bool HexGame::PlayOutRound(float seconds, const std::function<bool()>& isOver) {
    return WaitUntil(
        [&] {
            // The condition itself acts: on each check it may sit through an advertisement or
            // claim a level-up, and the frames spent on that do not count towards the time limit.
            if (App().IsPaused() && CanTap("AdClose")) WatchAd();
            if (IsOpen(WindowAssetName::HexGameLevelUpUI) && CanTap("Claim")) Tap("Claim");
            // The round is over only when the level-up window is gone and the spawner is ready
            // again; isOver, if given, is asked last and so sees a settled board.
            return !IsOpen(WindowAssetName::HexGameLevelUpUI) && ChessSpawner::instance().CanUseProp() &&
                   (!isOver || isOver());
        },
        seconds);
}

HexBoard HexGame::StoredBoard() const {
    HexBoard board;
    const auto stored = nlohmann::json::parse(Prefs::GetString("hexList"));
    for (const auto& record : stored.at("HexInfoRecords")) board[record.at("id")] = record.at("lvIndex");
    return board;
}

}  // namespace yard
