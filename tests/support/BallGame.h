// The ball game, started on a prepared board, and what tests read of it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/Game.h"

namespace yard {

class Ball;

/// A ball of a prepared board, placed in its tube's ball root: the floor is at y 0, the drop point at 7.8, the walls at
/// x -3.2 and 3.2.
struct BoardBall {
    int id = 1;
    Vec2 place{0};
    bool hasPlane = false;
};

struct BallSetup {
    std::vector<BoardBall> board;
    /// The waiting ball.
    int next = 1;
    /// Set on top of the board; they may replace it, such as "ballList".
    std::map<std::string, std::string> texts;
    std::map<std::string, int> prefs;
    /// Files of the save folder, such as a table that replaces the shipped one.
    std::map<std::string, std::string> files;
    /// Keys taken out of the save last.
    std::vector<std::string> absent;
    IVec2 screen{720, 1280};
    /// Closes the guide that the game opens at its start, as a player's first press would, for a board whose windows
    /// open at once over it.
    bool skipsGuide = false;
    /// Of the game and of the test's own dice.
    std::uint64_t seed = 1;
};

/// A board made of rows of balls of one id that fill the tube from the floor up, side by side.
std::vector<BoardBall> RowsOf(int id, int rows, int perRow = 4);
/// A run from level 1 to 3 whose next ball has nowhere to go: the revive offer, then the game over.
BallSetup RunAtItsEnd();
/// Live balls, in the order they came onto the board.
std::vector<Ball*> BoardBalls();
std::vector<int> BoardIds();
/// Puts a ball of the board onto another of its number, as one still rolling would meet it, so that the two merge;
/// the lowest number that has a pair. False when no two balls of the board can merge.
bool MeetAPairOnTheBoard();

class BallGame : public Game {
public:
    explicit BallGame(const BallSetup& setup = {});

    /// Until a ball waits that can be let go; false when none comes.
    bool WaitForBall(float seconds = 5);
    /// Drags the waiting ball to that world x and lets go.
    void DropAt(float x);
    /// Taps the ball's place on the screen, as a finger would.
    void TapBall(const Ball& ball);
    /// The ids of the board as the save holds it, sorted.
    std::vector<int> StoredIds() const;
};

}  // namespace yard
