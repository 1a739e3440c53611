// What the shop, the offers and the settings share about buying. Goods are granted whatever became of the window.
#pragma once

#include <functional>

#include "platform/PaymentMgr.h"

namespace yard {

/// The store's answer when the player changed their mind.
inline constexpr int kPurchaseCancelled = 30001;

/// Logs why the store refused; a cancel is the player's choice, not an error. A store that did not answer is told
/// to the player, who may try again.
void LogRefusal(int resultCode);
/// Tells the player when the store did not answer; answers whether it did not.
bool TellUnanswered(int resultCode);

/// The first product of its kind; throws an `Error` when the payment table has none.
const ProductInfo& RequireProduct(ProductType type);

/// Switches advertisements off and tells everyone who shows that state.
void GrantAdFree(bool isAutoOpen, int resultCode);
/// Asks the store, and reports a failure to analytics. `onAnswer` comes last, whatever the answer was.
void BuyAdFree(bool isAutoOpen, std::function<void()> onAnswer = {});

}  // namespace yard
