/*
 * Picks the offer that follows a level-up claim. TriggerLvUpEvent counts the claim in the player's
 * data, takes an offer from the script table or from a weighted draw, and passes it through
 * CheckTriggerEvent, which swaps or drops what no longer applies.
 */
#include "meta/results/LevelUpOffers.h"

#include "core/helpers/EnumName.h"
#include "core/helpers/Saturate.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "meta/offers/ActivityCaster.h"

namespace yard::LevelUpOffers {
namespace {

using enum TriggerEventType;

constexpr int kHighestRoll = 100;
// The order matters: the draw adds the weights up in this sequence.
constexpr std::pair<TriggerEventType, int> kWeightIds[] = {
    {NoviceGift, ValueId::kOfferWeightNoviceGift}, {Subscriber, ValueId::kOfferWeightSubscription},
    {NoAds, ValueId::kOfferWeightRemoveAds},       {InterstitialAd, ValueId::kOfferWeightInterstitial},
    {Noting, ValueId::kOfferWeightNothing},
};

}  // namespace

TriggerEventType TriggerLvUpEvent() {
    GlobalGameData& player = GameDataMgr::instance().gameData();
    const int claim = Saturate::Add(player.clickNoThansTimes(), 1);
    player.setClickNoThansTimes(claim);
    // With 5 rows in the table, claims 1 to 5 are scripted and claim 6 is the first to be drawn.
    const bool isScripted = claim <= LvuptriggerConfigManager::instance().Count();
    return CheckTriggerEvent(isScripted ? TriggerFormEvent(claim)
                                        : TriggerLooperEvent(Random::Int(0, kHighestRoll + 1)));
}

TriggerEventType TriggerFormEvent(int claim) {
    const LvuptriggerConfig* row = LvuptriggerConfigManager::instance().GetConfig(claim);
    return row ? static_cast<TriggerEventType>(row->triggerEventType) : Noting;
}

// Draws the first offer whose running sum of weights reaches `roll`. Weights of 10, 20, 30, 25 and
// 15 give bounds of 10, 30, 60, 85 and 100, so a roll of 45 draws NoAds. The loop goes on after
// the draw, so that the log holds each bound.
TriggerEventType TriggerLooperEvent(int roll) {
    std::optional<TriggerEventType> drawn;
    int bound = 0;
    for (const auto& [offer, weightId] : kWeightIds) {
        bound = Saturate::Add(bound, Saturate::ToInt(GameValueGetter::GetValue(weightId)));
        Log::Info("{}__{}", EnumName(offer), bound);
        if (!drawn && bound >= roll) drawn = offer;
    }
    Log::Info("{}", roll);
    // Reached without a draw when the weights add up to less than the roll.
    return drawn.value_or(Noting);
}

// Follows a chain that ends at an offer or at Noting: a completed NoviceGift becomes Subscriber,
// and Subscriber becomes NoAds. NoAds and InterstitialAd both give way to Noting once ads can no
// longer play.
TriggerEventType CheckTriggerEvent(TriggerEventType offer) {
    switch (offer) {
        case NoviceGift: return IsNoviceGiftComplete() ? CheckTriggerEvent(Subscriber) : offer;
        case Subscriber: return CheckTriggerEvent(NoAds);
        case NoAds:
        case InterstitialAd: return IsNoAdsComplete() ? Noting : offer;
        default: return Noting;
    }
}

bool IsNoviceGiftComplete() {
    return !GameDataMgr::instance().activityCaster->IsCheckTrigger();
}

bool IsNoAdsComplete() {
    return !GameDataMgr::instance().CanPlayAd();
}

}  // namespace yard::LevelUpOffers
