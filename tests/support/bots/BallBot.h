// The bot's hand in the ball game, for tests that aim by themselves.
#pragma once

namespace yard {

class Game;

/// Drags the waiting ball to that world x and lets go.
void DropBallAt(Game& game, float x);

}  // namespace yard
