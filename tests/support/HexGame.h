// The hexagon game, started on a prepared board, and the gestures that play it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/Game.h"

namespace yard {

class SceneObject;

/// The level on each occupied cell.
using HexBoard = std::map<int, int>;

HexBoard CurrentHexBoard();
Vec2 ScreenPointOf(const SceneObject& object);
Vec2 ScreenPointOfCell(int cell);
/// Drags the waiting move until its first piece is `miss` world units off the middle of `cell`, and lets go.
void DropHexMove(Game& game, int cell, float seconds = 0.2f, Vec2 miss = Vec2(0));
/// Empties the board and puts these pieces on it, as the game does with a saved board.
void LayOutHexBoard(const HexBoard& board);
/// Where the board's record keeping disagrees with the pieces on it, one line each; empty when it agrees.
std::string HexBoardFaults();
/// Every cell but 74 taken, with no level 6 next to it and no level that wins the stage.
HexBoard AllButTheLastCell();

struct HexSetup {
    HexBoard board;
    /// Stored in place of `board`, when there is one.
    std::string boardText;
    /// The waiting move: one level, or those of a pair that lies in a row with the first on the right.
    std::vector<int> move = {1};
    /// On top of a save whose guides are all done and whose novice protection is over.
    std::map<std::string, int> prefs;
    /// Tuning values that differ from the shipped ones, by id.
    std::map<int, int> values;
    IVec2 screen{720, 1280};
    std::uint64_t seed = 1;
};

class HexGame : public Game {
public:
    explicit HexGame(const HexSetup& setup = {});

    /// Until the next move waits; false when none comes.
    bool WaitForMove(float seconds = 12);
    /// Until the next move waits, claiming every score level-up on the way; false when none comes. `isOver` can
    /// say more exactly when the round is over.
    bool PlayOutRound(float seconds = 30, const std::function<bool()>& isOver = {});
    /// What the save holds now.
    HexBoard StoredBoard() const;

private:
    void _OverrideValues(const std::map<int, int>& values) const;
};

}  // namespace yard
