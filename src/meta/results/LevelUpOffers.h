// What is offered after a plain level-up claim: the day's first few follow a script, the rest are drawn by weight.
#pragma once

#include <boost/describe/enum.hpp>

namespace yard {

enum class TriggerEventType { NoviceGift = 1, Subscriber = 2, NoAds = 3, InterstitialAd = 4, Noting = 5 };
BOOST_DESCRIBE_ENUM(TriggerEventType, NoviceGift, Subscriber, NoAds, InterstitialAd, Noting)

namespace LevelUpOffers {

/// Counts the claim, and answers an offer that the player can still take.
TriggerEventType TriggerLvUpEvent();

/// The scripted offer of the day's `claim`-th claim; none when its row is missing.
TriggerEventType TriggerFormEvent(int claim);
/// The offer that a `roll` from 0 to 100 draws.
TriggerEventType TriggerLooperEvent(int roll);
/// Replaces what the player owns already, or cannot be offered.
TriggerEventType CheckTriggerEvent(TriggerEventType offer);
/// The gift was bought, or is on offer and its time still runs.
bool IsNoviceGiftComplete();
/// The player has gone ad-free.
bool IsNoAdsComplete();

}  // namespace LevelUpOffers
}  // namespace yard
