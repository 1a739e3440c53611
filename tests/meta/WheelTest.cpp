/*
 * Plays the wheel of fortune in a running game and checks what a spin costs, shows and pays. A
 * test opens the panel or only waits for loading, may change the config tables in place to force a
 * result, then spins and compares tickets, coins and bag before and after. The tables belong to
 * the singletons the game itself reads, so a change must come before the spin or draw it is meant
 * to steer. Tests of the odds, the free ticket and the slot rewards skip the taps and ask the
 * managers directly.
 */
#include <gmock/gmock.h>

#include "engine/system/Prefs.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "meta/wheel/WheelFortuneData.h"
#include "meta/wheel/WheelFortuneItem.h"
#include "meta/wheel/WheelFortuneMgr.h"
#include "shell/windows/WindowMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

using enum WindowAssetName;

constexpr double kDay = 86'400;

struct WheelTest : testing::Test {
    void Open() {
        game.WaitUntilLoaded();
        WindowMgr::instance().OpenUI(WheelFortuneUIPanel, {false});
        game.Wait(0.3f);
    }

    /// Leaves only the slot of that wheel item with a chance.
    static void Rig(int itemId) {
        // The id is that of the wheel item, not of the slot or its place. The comparison's result
        // becomes the weight, 1 for a match and 0 otherwise, so slots sharing an item would be
        // equally likely. The loop sees const entries, hence the second lookup to write.
        auto& table = WheelfortuneConfigManager::instance().m_data;
        for (const auto& [id, slot] : table) table.Find(id)->randomWeightOneTime = slot.wheelfortuneItemId == itemId;
    }

    // Waits for either button because a multiplier prize is taken through the video button and
    // other prizes through the claim button. A failed assertion leaves only this helper, and the
    // test goes on after the call.
    void Spin() {
        game.Tap("BtnStart");
        ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("BtnClaim") || game.CanTap("AreaBtn/BtnAds"); }));
        game.Wait(0.5f);
    }

    void AwaitWheel() {
        ASSERT_TRUE(game.WaitUntil([this] { return !game.IsOpen(WheelFortuneRewardPanel); }));
    }
    static WheelFortuneData& Data() { return WheelFortuneData::Instance(); }
    static WheelFortuneMgr& Wheel() { return WheelFortuneMgr::Instance(); }
    static int Coins() { return GameDataMgr::instance().gameData().coin(); }

    Game game;
};

TEST_F(WheelTest, EverySpinPaysTheSectorUnderThePointerUntilTheTicketsAreGone) {
    Open();
    for (int tickets = 5; tickets > 0; --tickets) {
        // Each spin must have taken exactly one ticket: 5 before the first spin, 4 before the
        // second, down to 1 before the last.
        ASSERT_EQ(Data().RaffleTicket(), tickets);
        Spin();
        const auto sectors =
            WindowMgr::instance().Find(WheelFortuneUIPanel)->Object().GetAllInChildren<WheelFortuneItem>();
        // The sector whose up vector has the largest y is the one that came to rest nearest to
        // upright. For a vector of length one, 0.999 allows a tilt of about 2.5 degrees.
        const auto* top = *std::ranges::max_element(sectors, {}, [](auto* sector) { return sector->Object().Up().y; });
        EXPECT_GT(top->Object().Up().y, 0.999f);
        ASSERT_EQ(top->placeId, Data().WheelfortuneConfigSelect->placeId);
        EXPECT_EQ(
            std::ranges::count_if(sectors, [](auto* sector) { return sector->Object().Find("Select")->IsActive(); }),
            1);
        EXPECT_TRUE(top->Object().Find("Select")->IsActive()) << "the won sector carries the mark";

        const Item::ComItem prize = *Wheel().GetComItem(Data().WheelfortuneConfigSelect, Wheel().GetLvGoldNum());
        const auto held = [&] {
            return prize.m_Type == Item::Currency ? Coins() : BagDataMgr::instance().GetItemCnt(prize.m_Id);
        };
        // Read while the reward window is still open, so the difference below proves that the
        // prize is paid on closing and not when the wheel stops.
        const int before = held();
        game.Tap("panel_wheelFortuneReward/Container/top/BtnClose");
        AwaitWheel();
        // Closing the window without watching the video forfeits a multiplier: nothing enters the
        // bag and no multiplier waits for the next spin. Other prizes are paid in full.
        EXPECT_EQ(held() - before, prize.m_Type == Item::MultipleTimesTicket ? 0 : prize.m_Num);
        EXPECT_EQ(Data().MultipleTimesTicket(), 0);
    }
    // With no ticket left the start button is dead, and one video brings back all five tickets.
    EXPECT_FALSE(game.CanTap("BtnStart"));
    game.Tap("BtnAds");
    game.WatchAd();
    EXPECT_EQ(Data().RaffleTicket(), 5);
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(WheelTest, AMultiplierIsEarnedByVideoAndSpentOnceOnTheNextPrize) {
    Open();
    Rig(11);
    Spin();
    game.Tap("AreaBtn/BtnAds");
    game.WatchAd();
    AwaitWheel();
    EXPECT_EQ(Data().MultipleTimesTicket(), 5);

    Rig(2);
    Spin();
    // The waiting multiplier is 5 and item 2 is worth two units of gold, so a unit of 150 would
    // pay 5 * 2 * 150 = 1500.
    const int prize = 5 * 2 * Wheel().GetLvGoldNum();
    EXPECT_TRUE(game.Shows(fmt::format("+{}", prize)));
    // The point is kept because the button may go after the first tap. The two further taps land
    // on the same spot and must not pay again.
    const Vec2 claim = game.Buttons().front().point;
    for (int taps = 0; taps < 3; ++taps) game.Tap(claim);
    AwaitWheel();
    EXPECT_EQ(Coins(), prize);
    EXPECT_EQ(Data().MultipleTimesTicket(), 0);
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(WheelTest, TheWindowStaysWhileTurningAndAPrizeLeftOnScreenIsPaidOnQuitting) {
    Open();
    Rig(1);
    // The close button is tapped while the wheel still turns. The reward window can only appear
    // after the wait if that tap was ignored.
    game.Play("tap BtnStart \n tap BtnClose \n wait 4");
    EXPECT_TRUE(game.IsOpen(WheelFortuneRewardPanel));
    // Taken before the restart, while the game that won the prize is still the running one.
    const int prize = Wheel().GetLvGoldNum();
    game.Restart();
    EXPECT_EQ(Prefs::GetInt("Coin"), prize);
}

TEST_F(WheelTest, AnotherCurrencyClosesTheRewardWindow) {
    Open();
    // Turns item 1 into a currency other than coins. The window must still close on claiming, and
    // the coins must stay at zero.
    WheelfortuneitemConfigManager::instance().m_data.Find(1)->itemID = 7;
    Rig(1);
    Spin();
    game.Tap("BtnClaim");
    AwaitWheel();
    EXPECT_EQ(Coins(), 0);
}

TEST_F(WheelTest, SlotsComeUpByTheirWeightsAndUnfilledOnesNever) {
    game.WaitUntilLoaded();
    WheelfortuneConfigManager::instance().m_data.Find(1)->wheelfortuneItemId = 999;
    // The change to slot 1 takes effect through this refresh, which must follow it.
    Wheel().RefreshWheelFortune();
    EXPECT_NE(Wheel().GetWheelfortuneitem(Wheel().GetWheelFortuneCfgs()[1]),
              Wheel().GetWheelfortuneitem(Wheel().GetWheelFortuneCfgs()[5]));

    constexpr int kDraws = 20'000;
    for (const bool hasMultiplier : {false, true}) {
        std::map<const WheelfortuneConfig*, double> weights, wins;
        double total = 0;
        for (const WheelfortuneConfig* slot : Wheel().GetWheelFortuneCfgs()) {
            // Slot 1 is tested first so that its absent item is never looked into. A slot also
            // drops out when it holds a multiplier and the player already has one.
            const bool isOut = slot->id == 1 || (hasMultiplier && Wheel().GetWheelfortuneitem(slot)->itemType ==
                                                                      Item::MultipleTimesTicket);
            total += weights[slot] = isOut ? 0 : slot->randomWeightOneTime;
        }
        for (int draw = 0; draw < kDraws; ++draw) ++wins[Wheel().GetWheelFortuneCfg_OneTime(hasMultiplier)];
        // The share of wins is compared with weight / total. Over 20,000 draws a share strays by
        // at most about 0.0035 as a standard deviation, so 0.01 leaves room for chance. A slot
        // without weight gets no tolerance, and a single win fails it.
        for (const auto& [slot, weight] : weights)
            EXPECT_NEAR(wins[slot] / kDraws, weight / total, weight > 0 ? 0.01 : 0);
    }
}

TEST_F(WheelTest, OneFreeTicketComesOnALaterDayAndAnUnreadableDateCountsAsLongAgo) {
    EXPECT_EQ(Data().RaffleTicket(), 5);
    Data().setRaffleTicket(0);
    game.Restart(3600);
    EXPECT_EQ(Data().RaffleTicket(), 0);
    // Nine days away still bring one ticket, not nine.
    game.Restart(9 * kDay);
    EXPECT_EQ(Data().RaffleTicket(), 1);

    Data().setRaffleTicket(0);
    game.Restart();
    // Written after the restart, so the next question for the tickets meets the unreadable text.
    // That text is kept under a second key, as checked below.
    Prefs::SetString("give_raffleTicket_date", "soon");
    EXPECT_EQ(Data().RaffleTicket(), 1);
    EXPECT_EQ(Prefs::GetString("give_raffleTicket_date.damaged"), "soon");
}

TEST_F(WheelTest, AWaitingMultiplierMultipliesABagPrizeAndIsSpent) {
    Open();
    Data().setMultipleTimesTicket(Item::ItemMultipleTimesTicket::Three);
    Rig(4);
    // The balance is taken before the spin, so only the gain counts: item 4 is 5 diamonds, and
    // three times that is 15.
    const int before = BagDataMgr::instance().GetItemCnt(BagDataMgr::DIAMOND_ITEM_ID);
    Spin();
    EXPECT_TRUE(game.Shows("+15"));
    game.Tap("BtnClaim");
    AwaitWheel();
    EXPECT_EQ(BagDataMgr::instance().GetItemCnt(BagDataMgr::DIAMOND_ITEM_ID) - before, 3 * 5);
    EXPECT_EQ(Data().MultipleTimesTicket(), 0);
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(WheelTest, ASlotPaysItsItemsCountAndCoinsByTheUnit) {
    game.WaitUntilLoaded();
    WheelfortuneConfigManager::instance().m_data.Find(1)->wheelfortuneItemId = 999;
    Wheel().RefreshWheelFortune();
    struct Case {
        int slot;
        int unit;
        std::tuple<int, int, int> reward;
    };
    // Slot 4 pays two units of coins, so 150 gives 300, while a unit of 0 still gives 1. Slots 5
    // and 3 ignore the unit. A slot without an item yields type 1, id 2 and count 3 rather than an
    // empty answer, which is kept for a null slot.
    const Case cases[] = {
        {4, 150, {Item::Currency, Item::ItemCurrency::Gold, 300}},
        {4, 0, {Item::Currency, Item::ItemCurrency::Gold, 1}},
        {5, 150, {Item::SkillItem, BagDataMgr::DIAMOND_ITEM_ID, 5}},
        {3, 150, {Item::MultipleTimesTicket, Item::ItemMultipleTimesTicket::Three, 1}},
        // Its item is missing, so nothing fills it.
        {1, 150, {1, 2, 3}},
    };
    for (const Case& test : cases) {
        const auto reward = Wheel().GetComItem(WheelfortuneConfigManager::instance().GetConfig(test.slot), test.unit);
        ASSERT_TRUE(reward) << test.slot;
        EXPECT_EQ(std::tuple(reward->m_Type, reward->m_Id, reward->m_Num), test.reward)
            << "slot " << test.slot << ", unit " << test.unit;
    }
    EXPECT_FALSE(Wheel().GetComItem(nullptr, 150));
}

TEST_F(WheelTest, TheRimLightsTakeTurnsAtTheirInterval) {
    Open();
    const SceneObject& rim = *WindowMgr::instance().Find(WheelFortuneUIPanel)->Object().FindDescendant("Rim");
    ASSERT_GT(rim.ChildCount(), 2);
    // Whether the lights at even places show their bright look; none while a light shows both looks or neither,
    // or two neighbours look alike.
    const auto evenAreLit = [&]() -> std::optional<bool> {
        const bool first = rim.Child(0).Find("Point_01")->IsActive();
        for (int i = 0; i < rim.ChildCount(); ++i) {
            const bool isBright = rim.Child(i).Find("Point_01")->IsActive();
            const bool isDim = rim.Child(i).Find("Point_02")->IsActive();
            // With the first light bright, light 1 must be dim and light 2 bright again. An empty
            // result equals neither true nor false, so any disorder fails the checks below.
            if (isBright == isDim || isBright != (first == (i % 2 == 0))) return std::nullopt;
        }
        return first;
    };
    EXPECT_EQ(evenAreLit(), true);
    // Opening has already waited 0.3 seconds, so the looks are read at about 0.3, 0.6 and 1.2
    // seconds: bright, swapped, and back again.
    game.Wait(0.3f);
    EXPECT_EQ(evenAreLit(), false);
    game.Wait(0.6f);
    EXPECT_EQ(evenAreLit(), true);
}

}  // namespace
}  // namespace yard
