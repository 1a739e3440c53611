/*
 * Keeps the gift's state and the local second of its last change, stores both in the preferences,
 * and works out the time left afresh on each request. `Init` has to come first, as it loads the
 * two. The only change of state decided here is the lapse of an active offer; other code saves the
 * start and the purchase.
 */
#include "meta/offers/ActivityCaster.h"

#include "core/helpers/Saturate.h"
#include "core/helpers/Utility.h"
#include "core/io/StoredCheck.h"
#include "core/io/StoredText.h"
#include "engine/system/Prefs.h"
#include "gamedata/tables/GameValueGetter.h"

namespace yard {
namespace {

constexpr std::string_view kStateKey = "NoviceGiftState";
constexpr std::string_view kTimeKey = "NoviceGiftTime";

}  // namespace

void ActivityCaster::Init() {
    GetNoviceGiftState();
    // Needs the time stamp that the call above has just read.
    remainSeconds = GetNoviceGiftTime();
    if (remainSeconds < 0 && CurNGState == NoviceGiftState::Active) SaveNoviceGiftState(NoviceGiftState::UnActive);
}

void ActivityCaster::GetNoviceGiftState() {
    const int stored = Prefs::GetInt(kStateKey);
    CurNGState = static_cast<NoviceGiftState>(stored);
    // Not the nearest bound: a state past the last would read as bought.
    if (CurNGState < NoviceGiftState::UnActive || CurNGState > NoviceGiftState::Purchased) {
        StoredCheck::OfPref(kStateKey).Reject(
            fmt::format("the stored \"{}\" is {}; it reads as {}", kStateKey, stored, int(NoviceGiftState::UnActive)));
        CurNGState = NoviceGiftState::UnActive;
    }
    lastNoviceGiftTime = ReadStoredTime(kTimeKey);
}

int ActivityCaster::GetNoviceGiftTime() const {
    // Clamped to an int, so that a time stamp far off gives an extreme value and not a wrapped
    // one. With 7200 seconds allowed and 7500 passed, the result is -300.
    const int passed = Saturate::ToInt(Utility::LocalSeconds() - lastNoviceGiftTime);
    return Saturate::Subtract(GameValueGetter::RequireInt(ValueId::kNoviceGiftSeconds), passed);
}

void ActivityCaster::SaveNoviceGiftState(NoviceGiftState state) {
    CurNGState = state;
    lastNoviceGiftTime = Utility::LocalSeconds();
    Prefs::SetInt(kStateKey, static_cast<int>(state));
    Prefs::SetString(kTimeKey, std::to_string(lastNoviceGiftTime));
}

bool ActivityCaster::IsCheckTrigger() const {
    // A running offer gives way only at 0 seconds left, not yet at 1. A bought gift is never
    // offered again.
    return CurNGState == NoviceGiftState::Active ? GetNoviceGiftTime() < 1 : CurNGState == NoviceGiftState::UnActive;
}

int ActivityCaster::CountDown() {
    if (CurNGState != NoviceGiftState::Active) return 0;
    if (const int left = GetNoviceGiftTime(); left > 0) return left;
    // Written once per offer: the next call already returns at the first check.
    SaveNoviceGiftState(NoviceGiftState::UnActive);
    return 0;
}

}  // namespace yard
