// Players that never tire: the bot plays sensibly, the monkey does anything. Both only tap and drag.
#pragma once

namespace yard {

class Game;

void RunBot(Game& game, float seconds);
/// Throws when it is left on a screen with no way on.
void RunMonkey(Game& game, float seconds);

// One move in an activity whose screen is on top; each lets some time pass. They may read the game, never change it.
void MakeBallMove(Game& game);
void MakeHexMove(Game& game);
void MakeBuildingMove(Game& game);
void MakeBilliardsMove(Game& game);

}  // namespace yard
