#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "games/hex/board/ChessSpawner.h"
#include "support/HexGame.h"

namespace yard {
namespace {

std::vector<int> LitCells() {
    std::vector<int> lit;
    for (const auto& [id, info] : ChessBoardMgr::instance().Cells()) {
        if (info.container->Object().Find("touchRender")->IsActive()) lit.push_back(id);
    }
    return lit;
}

/// Moves the held press until the waiting move's first piece is over that point of the board.
void MoveHeld(Game& game, Vec3 goal, Vec3 firstPiece) {
    const Vec2 from = Input::PointerPosition();
    const Vec2 to = Camera::Main()->WorldToScreen(goal - firstPiece - ChessSpawner::kCarryOffset);
    for (int step = 1; step <= 20; ++step) {
        Input::FeedMove(Lerp(from, to, static_cast<float>(step) / 20));
        game.Frames();
    }
    game.Frames(5);
}

/// Returns where the first piece sits in the carrier.
Vec3 Press() {
    const SceneObject& spawner = ChessSpawner::instance().Object();
    Input::FeedButton(ScreenPointOf(spawner), true);
    return ChessSpawner::instance().WaitingChess().at(0)->Object().Position() - spawner.Position();
}

Vec3 MiddleOf(int cell) {
    return ChessBoardMgr::instance().GetChessContainer(cell)->Object().Position();
}

// Half the way to the next cell is 1.3 units; a piece let go anywhere short of about 1.25 takes the cell.
TEST(HexInput, ADropNearACellsMiddleNeverMisses) {
    const std::vector<Vec2> misses = {{0, 0},         {1.2f, 0},       {-1.2f, 0},     {0, 1.2f},      {0, -1.2f},
                                      {0.85f, 0.85f}, {-0.85f, 0.85f}, {0.6f, -1.05f}, {-1.05f, -0.6f}};
    for (const auto& [cell, screen] : {std::pair{11, IVec2{720, 1280}}, {44, {720, 1280}}, {65, {1080, 2340}}}) {
        for (const Vec2 miss : misses) {
            SCOPED_TRACE(fmt::format("cell {} on {} x {}, off by ({}, {})", cell, screen.x, screen.y, miss.x, miss.y));
            HexGame game({.screen = screen});
            DropHexMove(game, cell, 0.3f, miss);
            EXPECT_EQ(CurrentHexBoard(), (HexBoard{{cell, 1}}));
        }
    }
}

TEST(HexInput, TheCellsUnderADraggedPairLightUpOnlyWhileBothFit) {
    HexGame game({.board = {{45, 3}}, .move = {1, 2}});
    const Vec3 firstPiece = Press();
    MoveHeld(game, MiddleOf(44), firstPiece);
    EXPECT_THAT(LitCells(), testing::ElementsAre(43, 44));

    // The first piece over a taken cell: the pair does not fit, so nothing lights.
    MoveHeld(game, MiddleOf(45), firstPiece);
    EXPECT_THAT(LitCells(), testing::IsEmpty());
    Input::FeedButton(Input::PointerPosition(), false);
    game.Frames(3);
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{45, 3}}));
    EXPECT_THAT(LitCells(), testing::IsEmpty());
    EXPECT_TRUE(game.WaitForMove());

    MoveHeld(game, MiddleOf(62), Press());
    EXPECT_THAT(LitCells(), testing::ElementsAre(61, 62));
    Input::FeedButton(Input::PointerPosition(), false);
    game.Frames(3);
    EXPECT_EQ(CurrentHexBoard(), (HexBoard{{45, 3}, {61, 2}, {62, 1}}));
    EXPECT_THAT(LitCells(), testing::IsEmpty());
    EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace yard
