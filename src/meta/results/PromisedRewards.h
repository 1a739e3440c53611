// The coins that a level-up or game-over window has shown and not yet paid, kept in the preference store: a frame's
// changes there are one transaction, so the coins and the end of their promise land together, whenever a kill comes.
#pragma once

#include "shell/windows/WindowAssetName.h"

namespace yard {

struct PromisedReward {
    WindowAssetName window = WindowAssetName::BallGameLevelUpUI;
    int coins = 0;
    /// The game's level when the window opened, which its own record must hold for the reward to be owed.
    int level = 0;
    /// A game-over reward paid before the window handed its run back.
    bool isPaid = false;
};

namespace PromisedRewards {

inline constexpr char kKey[] = "PromisedRewards";

/// Made when the window opens, and made again as a video multiplies the coins. No coins, no promise.
void Promise(WindowAssetName window, int level, int coins);
/// Adds the coins and, for a level-up, ends the promise, in the same frame.
void Pay(WindowAssetName window, int level, int coins);
/// The game-over window has handed its run back.
void Forget(WindowAssetName window, int level);
/// At a start, once every stored record is read: pays what is owed, hands back the runs that were paid for, and
/// forgets the promises that the games will make again. Answers the coins paid.
int HonourAtStart();

}  // namespace PromisedRewards
}  // namespace yard
