/*
 * Works out and pays the more-coins reward from the upgrade prices, the claims counted today and
 * the time of the last claim, all taken from the building record.
 */
#include "building/economy/MoreCoinsCalculator.h"

#include "building/economy/GlobalOperater.h"
#include "building/economy/UpgradeTrack.h"
#include "core/helpers/Saturate.h"
#include "engine/system/Time.h"
#include "gamedata/tables/GameValueGetter.h"

namespace yard {

int MoreCoinsCalculator::GetGoldValue() {
    std::int64_t& lastClaim = BuildingRecord().lastGetMoreCoinsTimeStamp;
    // Whole days since the tick epoch are compared, so the count starts over at midnight UTC, not
    // 24 hours after a claim.
    if (lastClaim / Clock::kTicksPerDay != Clock::UtcTicks() / Clock::kTicksPerDay) {
        lastClaim = 0;
        setCountToday(0);
    }
    int nextPrices = 0;
    for (const UpgradeTrack& track : UpgradeTrack::All()) {
        if (!track.isMax) nextPrices = Saturate::Add(nextPrices, track.gold);
    }
    using namespace ValueId;
    // Counts beyond the last factor keep using that factor.
    const int factorId = kMoreCoinsFactor0 + std::clamp(CountToday(), 0, kMoreCoinsFactor3 - kMoreCoinsFactor0);
    const float share = static_cast<float>(nextPrices) / GameValueGetter::GetValue(kMoreCoinsDivisor);
    return Saturate::ToInt(GameValueGetter::GetValue(factorId) * share);
}

void MoreCoinsCalculator::ClaimGold() {
    // Goes first: it clears a stale count, which the new time stamp would hide.
    GlobalOperater::AddCoin(GetGoldValue());
    setCountToday(Saturate::Add(CountToday(), 1));
    BuildingRecord().lastGetMoreCoinsTimeStamp = Clock::UtcTicks();
    BuildingSaveDataGetter::instance().Save();
}

}  // namespace yard
