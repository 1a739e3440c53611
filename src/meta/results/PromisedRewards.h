// The coins that a level-up or game-over window has shown and not yet paid, kept in the preference store: a frame's
// changes there are one transaction, so the coins and the end of their promise land together, whenever a kill comes.
#pragma once

#include "shell/windows/WindowAssetName.h"

namespace yard {

namespace PromisedRewards {

inline constexpr char kKey[] = "PromisedRewards";

/// Made when the window opens, and made again as a video multiplies the coins. No coins, no promise.
void Promise(WindowAssetName window, int level, int coins);
/// Adds the coins and, for a level-up, ends the promise, in the same frame.
void Pay(WindowAssetName window, int level, int coins);
/// The game-over window has handed its run back.
void Forget(WindowAssetName window, int level);
/// At a start, once every stored record is read: pays what is owed, hands back the runs that were paid for, and
/// forgets the promises that the games will make again. Answers the coins paid. A stored promise is checked like
/// every stored value that pays: one that no window could have made is left out, and one of more coins than its
/// window shows is paid that most; either is kept aside first, with a warning.
int HonourAtStart();

}  // namespace PromisedRewards
}  // namespace yard
