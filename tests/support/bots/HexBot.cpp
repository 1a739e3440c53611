/*
 * Picks and plays one move in the hex game by trying out drops on a copy of the board. MakeHexMove
 * waits, gives up early when the board cannot take a move, offers the turn to UseTool and
 * otherwise asks BestPlan for a drop. BestPlan puts the waiting pieces on each open cell, lets
 * Merge imitate the game and has Worth score what is left. The winning plan is then played with
 * taps and DropHexMove.
 */
#include <algorithm>
#include <optional>

#include "games/hex/HexGameDataMgr.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/tools/HammerCtr.h"
#include "games/hex/tools/PlaneCtr.h"
#include "support/HexGame.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

using Board = ChessBoardMgr;

/// With no more empty cells than this, the bot reaches for its tools.
constexpr int kTightCells = 4;

// `cell` is where the first waiting piece goes, after the swap if there is one. `worth` stays 0
// until BestPlan has scored the plan.
struct Plan {
    int cell;
    bool swapsFirst;
    float worth;
};

std::array<int, 6> Neighbours(int id) {
    return {Board::GetLeftId(id),     Board::GetRightId(id),   Board::GetLeftUpId(id),
            Board::GetLeftdownId(id), Board::GetRightUpId(id), Board::GetRightdownId(id)};
}

/// Roughly what the game will do with a piece that has just been put on `cell`.
void Merge(HexBoard& board, int cell) {
    // The first merge needs three equal pieces, a later one in the chain only two: three of level
    // 2 become a level 3, and a single level 3 beside it then makes a level 4. The cell may be
    // empty from the start, when the merge of the other dropped piece has swallowed it.
    for (std::size_t least = 3; board.contains(cell); least = 2) {
        std::vector<int> group{cell};
        // The group grows while it is walked, so neighbours of neighbours are found too. An index
        // survives push_back, an iterator might not.
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (const int near : Neighbours(group[i])) {
                const bool isEqual = board.contains(near) && board[near] == board[cell];
                if (isEqual && std::ranges::count(group, near) == 0) group.push_back(near);
            }
        }
        if (group.size() < least) return;
        // The first entry is `cell` itself, which stays and takes the next level.
        std::ranges::for_each(group.begin() + 1, group.end(), [&](int merged) { board.erase(merged); });
        ++board[cell];
    }
}

/// Few pieces are best, and then like next to like, with room to add to them.
float Worth(const HexBoard& board) {
    float worth = 0;
    for (const auto& [cell, level] : board) {
        bool hasRoom = false;
        for (const int near : Neighbours(cell)) {
            if (const auto other = board.find(near); other != board.end()) {
                const int gap = std::abs(other->second - level);
                // A touching pair is met from both sides, so two equal neighbours with room score
                // 2 * 2 - 2 * 10 = -16, against -10 for one piece alone.
                worth += gap == 0 ? 2.0f : gap == 1 ? 0.5f : -0.15f;
            } else {
                hasRoom |= Board::instance().GetChessContainer(near) != nullptr;
            }
        }
        worth -= hasRoom ? 10.0f : 12.0f;
    }
    return worth;
}

/// The cell under the second piece of the waiting pair when the first is over `cell`.
int PartnerCell(int cell) {
    // Needs two waiting pieces and a cell that has a container. Returns 0 when no neighbour lies
    // where the second piece would land.
    const auto& pair = ChessSpawner::instance().WaitingChess();
    const Vec3 place = Board::instance().GetChessContainer(cell)->Object().Position() + pair[1]->Object().Position() -
                       pair[0]->Object().Position();
    for (const int near : Neighbours(cell)) {
        const ChessContainer* container = Board::instance().GetChessContainer(near);
        if (container && glm::distance(container->Object().Position(), place) < 1) return near;
    }
    return 0;
}

bool IsOpen(int cell) {
    const ChessContainer* container = Board::instance().GetChessContainer(cell);
    return container && container->IsOpen();
}

std::optional<Plan> BestPlan(Game& game) {
    const auto& move = ChessSpawner::instance().WaitingChess();
    std::optional<Plan> best;
    const auto consider = [&](Plan plan, std::vector<std::pair<int, int>> levelsAndCells) {
        HexBoard board = CurrentHexBoard();
        // The lower level merges first, so that its result can still join the higher piece: a 1
        // that grows to 2 may then take in the 2 dropped beside it.
        std::ranges::sort(levelsAndCells);
        for (const auto& [level, cell] : levelsAndCells) board[cell] = level;
        for (const auto& [level, cell] : levelsAndCells) Merge(board, cell);
        // The small random part varies the choice between plans of equal worth.
        plan.worth = Worth(board) + game.dice.Float(0, 0.1f);
        if (!best || plan.worth > best->worth) best = plan;
    };
    for (const auto& [cell, info] : Board::instance().Cells()) {
        if (!IsOpen(cell)) continue;
        if (move.size() == 1) {
            consider({cell, false}, {{move[0]->LvIndex, cell}});
        } else if (const int partner = PartnerCell(cell); IsOpen(partner)) {
            consider({cell, false}, {{move[0]->LvIndex, cell}, {move[1]->LvIndex, partner}});
            // With equal levels, swapping would give the same board again.
            if (move[0]->LvIndex == move[1]->LvIndex) continue;
            consider({partner, true}, {{move[0]->LvIndex, partner}, {move[1]->LvIndex, cell}});
        }
    }
    return best;
}

bool UseTool(Game& game) {
    const HexGameDataMgr& data = HexGameDataMgr::instance();
    const bool isTight = Board::instance().EmptyCellCount() <= kTightCells;
    const SceneObject* plane = PlaneCtr::instance().WaitingPlane();
    // A hammer that is ready to strike comes before anything else, so no piece is dropped while it
    // waits for its target.
    if (HammerCtr::instance().CanUserHammer()) {
        const Chess* lowest = Board::instance().GetMiniLvChess().front();
        lowest ? game.Tap(ScreenPointOf(lowest->Object())) : game.Tap("Hammer");
    } else if (plane && (isTight || data.GameLevel() == 1) && game.dice.Int(0, 2) == 0) {
        game.Tap(ScreenPointOf(*plane));
    } else if (const char* tool = game.dice.Int(0, 2) ? "Hammer" : "Refresh";
               isTight && game.dice.Int(0, 6) == 0 && game.CanTap(tool)) {
        game.Tap(tool);
    } else {
        return false;
    }
    // True means that the turn has been spent on a tap, and MakeHexMove then drops nothing.
    return true;
}

}  // namespace

void MakeHexMove(Game& game) {
    // Waiting comes first so that time passes even when the move ends early.
    game.Wait(game.dice.Float(0.4f, 1.2f));
    if (game.App().IsPaused() || game.Windows().back() != "HexUI") return;
    if (game.CanTap("MenuClose")) return game.Tap("MenuClose");
    const ChessSpawner& spawner = ChessSpawner::instance();
    if (!spawner.CanUseProp() || spawner.IsSwapping() || UseTool(game)) return;
    const std::optional<Plan> plan = BestPlan(game);
    if (!plan) return;
    if (plan->swapsFirst) {
        game.Tap(ScreenPointOf(spawner.Object()));
        game.Wait(0.7f);
    }
    // Asked again because the swap and the wait may have changed the state since the plan was
    // made.
    if (spawner.CanUseProp()) DropHexMove(game, plan->cell, 0.5f);
}

}  // namespace yard
