// The offers that a plain level-up claim leads to, and the novice gift that the third of the day offers.
#include <gmock/gmock.h>

#include "building/BuildingManager.h"
#include "engine/system/Prefs.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/ValueId.h"
#include "meta/offers/ActivityCaster.h"
#include "meta/results/LevelUpOffers.h"
#include "meta/results/ResultRules.h"
#include "shell/windows/WindowMgr.h"
#include "support/BallGame.h"

namespace yard {
namespace {

using enum TriggerEventType;
using Window = WindowAssetName;

/// Two 1s that touch make the 2 that finishes the first level.
const BallSetup kLevelUpAtOnce = {.board = {{1, {-0.34f, 0.35f}}, {1, {0.34f, 0.35f}}, {6, {2.4f, 0.6f}}},
                                  .prefs = {{"ball_exp", 19}},
                                  .skipsGuide = true};

int Coins() {
    return GameDataMgr::instance().gameData().coin();
}

ActivityCaster& Gift() {
    return *GameDataMgr::instance().activityCaster;
}

// The game is loaded before each test body, since the tests reach straight into its managers and
// tables.
struct OfferChainTest : testing::Test {
    OfferChainTest() { game.WaitUntilLoaded(); }

    /// Only `values` of the offers' weights, in the order of the offers, count.
    static void Weigh(std::vector<float> values) {
        // This writes to the loaded table itself, so the weights hold until they are set again.
        auto& table = ValueConfigManager::instance().m_data;
        for (int offer = 0; offer < std::ssize(values); ++offer) {
            // The weights have consecutive ids starting at the novice gift's, so the position in
            // the list picks the offer.
            table.Find(ValueId::kOfferWeightNoviceGift + offer)->value = values[offer];
        }
    }

    Game game;
};

TEST_F(OfferChainTest, ARollMeetsTheFirstOfferWhoseRunningTotalReachesIt) {
    // Fractions are dropped as the weights add up: the totals are 15, 15, 25, 50 and 100. With
    // them kept, the fourth would be 51.2 and the roll of 51 would still meet the interstitial ad.
    // The second offer adds nothing to the total, so no roll can meet it first.
    Weigh({15, 0, 10.6f, 25.6f, 50});
    const std::pair<int, TriggerEventType> rolls[] = {{0, NoviceGift}, {15, NoviceGift},     {16, NoAds},
                                                      {25, NoAds},     {26, InterstitialAd}, {50, InterstitialAd},
                                                      {51, Noting},    {100, Noting}};
    for (const auto& [roll, offer] : rolls) EXPECT_EQ(LevelUpOffers::TriggerLooperEvent(roll), offer) << roll;

    Weigh({0, 0, 0, 0, 0});
    // A total of 0 already reaches a roll of 0, so the first offer wins even without weight. A
    // roll of 1 is met by none and ends in Noting.
    EXPECT_EQ(LevelUpOffers::TriggerLooperEvent(0), NoviceGift);
    EXPECT_EQ(LevelUpOffers::TriggerLooperEvent(1), Noting);
}

TEST_F(OfferChainTest, WhatThePlayerOwnsOrCannotSeeIsReplaced) {
    struct Case {
        TriggerEventType offer;
        NoviceGiftState gift;
        bool isAdFree;
        TriggerEventType result;
    };
    // Replacements can follow one another: a purchased gift gives way to NoAds, and for a player
    // without ads that gives way to Noting in turn. An active gift is replaced just as a purchased
    // one is.
    const Case cases[] = {
        {NoviceGift, NoviceGiftState::UnActive, false, NoviceGift},
        {NoviceGift, NoviceGiftState::Active, false, NoAds},
        {NoviceGift, NoviceGiftState::Purchased, false, NoAds},
        {NoviceGift, NoviceGiftState::Purchased, true, Noting},
        {Subscriber, NoviceGiftState::UnActive, false, NoAds},
        {Subscriber, NoviceGiftState::UnActive, true, Noting},
        {InterstitialAd, NoviceGiftState::UnActive, false, InterstitialAd},
        {InterstitialAd, NoviceGiftState::UnActive, true, Noting},
        {NoAds, NoviceGiftState::UnActive, true, Noting},
    };
    for (const Case& test : cases) {
        Gift().SaveNoviceGiftState(test.gift);
        // The setter takes whether ads may play, the opposite of the case's flag.
        GameDataMgr::instance().SetPlayAdEnable(!test.isAdFree);
        EXPECT_EQ(LevelUpOffers::CheckTriggerEvent(test.offer), test.result)
            << static_cast<int>(test.offer) << " " << static_cast<int>(test.gift) << " " << test.isAdFree;
    }
}

TEST_F(OfferChainTest, AClaimCountsOnceAndTheScriptGivesWayToTheDrawAfterItsLastRow) {
    const int rows = LvuptriggerConfigManager::instance().Count();
    // One claim short of the script's end, so the call below counts up to its last row. The
    // expected offer passes through the same replacement, because the row may name one that this
    // player cannot get.
    GameDataMgr::instance().gameData().setClickNoThansTimes(rows - 1);
    EXPECT_EQ(LevelUpOffers::TriggerLvUpEvent(),
              LevelUpOffers::CheckTriggerEvent(LevelUpOffers::TriggerFormEvent(rows)));
    EXPECT_EQ(Prefs::GetInt("ClickNoThanksTime"), rows);

    // Past the script only the draw decides: with weight on the gift alone, the gift.
    Weigh({100, 0, 0, 0, 0});
    // A weight of 100 covers each roll up to 100, so the random draw has one outcome. The gift is
    // still inactive here, so nothing replaces it.
    EXPECT_EQ(LevelUpOffers::TriggerLvUpEvent(), NoviceGift);
    EXPECT_EQ(Prefs::GetInt("ClickNoThanksTime"), rows + 1);
}

/// Until the level-up window of the prepared board waits for the third plain claim of the day, which offers the gift.
void ReachLevelUp(BallGame& game) {
    // An assertion that fails here leaves only this helper. The count of 2 is set once the window
    // is open and before the claim, which then becomes the third.
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsOpen(Window::BallGameLevelUpUI); }));
    GameDataMgr::instance().gameData().setClickNoThansTimes(2);
    game.Play("wait 4.5");
}

TEST(NoviceGift, BoughtFromTheLevelUpItPaysOnceAndTheLevelUpPaysWhenTheListOfGoodsCloses) {
    BallGame game(kLevelUpAtOnce);
    ReachLevelUp(game);
    const int before = Coins();
    // Worked out before the claim, so that what is paid later is compared with a figure the claim
    // cannot have changed.
    const int reward = LevelUpCoins(BuildingManager::instance().GetLevelUpNeedGold(), 20);

    // The claim opens the gift instead of paying at once, so the coins stay as they were. The text
    // is the start of a countdown from a full day, which leaves its last digit free.
    game.Play("tap Claim \n wait 1 \n expect window NoviceGiftUI \n wait 1 \n expect text 23:59:5");
    EXPECT_EQ(Gift().CurNGState, NoviceGiftState::Active);
    EXPECT_EQ(Coins(), before);
    game.Play("tap GiftBuy \n wait 0.5 \n tap StoreBuy \n wait 0.5 \n expect window ConfirmRewardUI");
    // The purchase has closed the gift window, but the level-up's coins still wait for the list of
    // goods to close.
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(game.IsOpen(Window::NoviceGiftUI));
    game.Play("tap Great \n wait 3");

    // The coins grow by the level-up's reward alone. The gift itself shows in the diamonds and the
    // items, and exact figures would reveal a second payment.
    EXPECT_EQ(Coins(), before + reward);
    EXPECT_EQ(GameDataMgr::instance().gameData().diamond(), 200);
    EXPECT_EQ(BagDataMgr::instance().GetItemCnt(21000), 5);
    EXPECT_EQ(Gift().CurNGState, NoviceGiftState::Purchased);
    EXPECT_EQ(game.Windows(), std::vector<std::string>{"BallUI"});
    EXPECT_FALSE(game.CanTap("GiftOffer/Gift"));
    EXPECT_EQ(game.Errors(), "");
}

TEST(NoviceGift, DeclinedItWaitsBehindItsButtonUntilItsTimeIsUp) {
    BallGame game(kLevelUpAtOnce);
    ReachLevelUp(game);
    // Ten minutes instead of a day, so that the test can wait for the end. It is set before the
    // claim because the countdown starts when the gift is offered.
    ValueConfigManager::instance().m_data.Find(ValueId::kNoviceGiftSeconds)->value = 600;
    const int before = Coins();
    game.Play("tap Claim \n wait 1 \n tap GiftClose \n wait 3");
    EXPECT_EQ(Coins(), before + LevelUpCoins(BuildingManager::instance().GetLevelUpNeedGold(), 20));
    EXPECT_EQ(game.Windows(), std::vector<std::string>{"BallUI"});

    // The button counts down, and opens the offer again; closing it then pays nothing more.
    game.Play("expect text 09:5 \n tap GiftOffer/Gift \n wait 1 \n expect window NoviceGiftUI \n tap GiftClose");
    // While the offer is running it must not be triggered a second time.
    EXPECT_FALSE(Gift().IsCheckTrigger());
    // The coins are read again here, so the next check sees only what closing the reopened window
    // might add.
    const int paid = Coins();
    game.Play("wait 1");
    EXPECT_EQ(Coins(), paid);

    game.Play("wait 600");
    EXPECT_FALSE(game.CanTap("GiftOffer/Gift"));
    // An offer that runs out goes back to inactive and may come again, unlike a bought one, which
    // stays purchased.
    EXPECT_EQ(Gift().CurNGState, NoviceGiftState::UnActive);
    EXPECT_TRUE(Gift().IsCheckTrigger());
    EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace yard
