#include "support/HexGame.h"

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/system/Prefs.h"
#include "games/hex/board/ChessSpawner.h"

namespace yard {
namespace {

AppConfig ConfigFor(IVec2 screen) {
    AppConfig config = TestApp::DefaultConfig();
    config.screenSize = screen;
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
    const Vec3 firstPiece = ChessSpawner::instance().WaitingChess().at(0)->Object().Position() - spawner.Position();
    const Vec3 goal = ChessBoardMgr::instance().GetChessContainer(cell)->Object().Position() + Vec3(miss, 0);
    const Vec3 pointer = goal - firstPiece - ChessSpawner::kCarryOffset;
    game.Drag(ScreenPointOf(spawner), Camera::Main()->WorldToScreen(pointer), seconds);
}

HexGame::HexGame(const HexSetup& setup) : Game({.firstScene = MainGameTypeDefine::e_Hex}, ConfigFor(setup.screen)) {
    for (const char* flag : {"HexFirstEnterGameGuideStr", "HexFirstTriggerPlane", "HexFirstShowPlanePopStr",
                             "HexFirstCreateDoubleChessStr", "HexNoviceProtectionStr"}) {
        Prefs::SetInt(flag, 1);
    }
    Prefs::SetInt("HexChessOneLv", setup.move.empty() ? -1 : setup.move[0]);
    Prefs::SetInt("HexChessTwoLv", setup.move.size() < 2 ? -1 : setup.move[1]);
    for (const auto& [key, value] : setup.prefs) Prefs::SetInt(key, value);
    auto records = nlohmann::json::array();
    for (const auto& [id, level] : setup.board) records.push_back({{"id", id}, {"lvIndex", level}});
    Prefs::SetString("hexList", nlohmann::json{{"HexInfoRecords", records}}.dump());
    WaitUntilLoaded();
    Wait(0.3f);
}

bool HexGame::WaitForMove(float seconds) {
    return WaitUntil([] { return ChessSpawner::instance().CanUseProp(); }, seconds);
}

HexBoard HexGame::StoredBoard() const {
    HexBoard board;
    const auto stored = nlohmann::json::parse(Prefs::GetString("hexList"));
    for (const auto& record : stored.at("HexInfoRecords")) board[record.at("id")] = record.at("lvIndex");
    return board;
}

}  // namespace yard
