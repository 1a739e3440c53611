/*
 * Runs a whole game and checks what purchases, cancelled sheets, free packs, clock jumps and
 * restarts leave in diamonds, preferences and open windows. Most tests share a fixture that loads
 * the game before the body starts; they open a window through its manager and then act by scripted
 * taps, which also answer the store's sheet or the advertisement. State is read back from the
 * game's singletons or the stored preferences, so a window may be long gone when its result is
 * checked. The two tests of the privacy page build their own game, because the page opener has to
 * be in the configuration before the game starts.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/events/GameEventMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/system/Settings.h"
#include "engine/system/Time.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/SkinDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"
#include "meta/offers/ActivityCaster.h"
#include "meta/offers/RemoveAdsUI.h"
#include "meta/offers/SettingUI.h"
#include "platform/PaymentMgr.h"
#include "shell/app/GameMgr.h"
#include "shell/windows/WindowMgr.h"
#include "support/Game.h"
#include "support/LoggedEvents.h"

namespace yard {
namespace {

using Window = WindowAssetName;

// The fixture is an Owner so that it can itself be attached to a game event, as the skin test does
// with CountEvent. Being a member, the game is destroyed before the Owner base.
struct ShopTest : testing::Test, Owner {
    ShopTest() { game.WaitUntilLoaded(); }

    void Open(Window window) {
        WindowMgr::instance().OpenUI(window);
        game.Wait(0.5f);
    }

    /// Taps `button`, then answers the store's sheet.
    void Buy(std::string_view button, std::string_view answer = "StoreBuy") {
        // Buy("item&1/Buy", "StoreCancel") plays: tap item&1/Buy, wait 0.5, tap StoreCancel, wait
        // 0.5. A test that needs something to happen between the tap and the answer must play the
        // two halves itself.
        game.Play(fmt::format("tap {} \n wait 0.5 \n tap {} \n wait 0.5", button, answer));
    }

    void CountEvent() { ++events; }
    static int Diamonds() { return GameDataMgr::instance().gameData().diamond(); }
    // Looked up anew on each call, because tests restart the game between uses and a reference
    // kept across a restart might name a caster that is gone.
    static ActivityCaster& Gift() { return *GameDataMgr::instance().activityCaster; }

    Game game;
    // Raised by CountEvent and by the callback of the remove-ads offer.
    int events = 0;
};

TEST_F(ShopTest, APackIsGrantedOnceEvenWhenTheShopHasClosedAndACancelledOneNever) {
    Open(Window::ShopUI);
    Buy("item&1/Buy", "StoreCancel");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_FALSE(game.IsOpen(Window::ConfirmRewardUI));

    // A plain tap instead of Buy, since the shop has to close while the store's sheet still waits
    // for its answer.
    game.Tap("item&2/Buy");
    WindowMgr::instance().CloseAllNamed(Window::ShopUI);
    game.Play("wait 0.5 \n tap StoreBuy \n wait 0.5 \n expect text X330 \n tap Great");
    EXPECT_EQ(Diamonds(), 330);
    EXPECT_THAT(TracedParameters("BuyDiamondOK"), testing::Each(testing::HasSubstr("2.99")));
}

/// A purchase whose window is gone, or whose cell shows another offer, by the time the answer comes.
struct LateAnswer {
    // Becomes the suffix of the test's name, so it must be unique and hold no spaces or
    // punctuation.
    const char* name;
    Window window;
    /// Starts the purchase.
    const char* ask;
    /// Then the asking window goes, or is shown anew.
    std::function<void()> meanwhile;
    /// The store's sheet or the advertisement.
    const char* answer;
    // Asked twice, so the diamond cases compare exact totals: a pack of 330 granted twice would
    // make 660 and fail, where "at least 330" would pass.
    std::function<bool()> isGranted;
};

void CloseAll(Window window) {
    WindowMgr::instance().CloseAllNamed(window);
}

const LateAnswer kLateAnswers[] = {
    {"PackAfterTheListWasBuiltAgain", Window::ShopUI, "item&2/Buy",
     [] {
         // The cell that was tapped goes with the old window, and the event reaches a shop opened
         // after the purchase began. The grant must therefore follow the product asked for, not
         // what a cell shows now.
         CloseAll(Window::ShopUI);
         WindowMgr::instance().OpenUI(Window::ShopUI);
         GameEventMgr::instance().FireEvent(GameEventType::RefreshDiamondAd);
     },
     "StoreBuy", [] { return GameDataMgr::instance().gameData().diamond() == 330; }},
    {"FreePackAfterTheShopClosed", Window::ShopUI, "FreePack", [] { CloseAll(Window::ShopUI); }, "AdClose",
     [] {
         // One free pack gives 10 diamonds and takes the day's count from 5 to 4. A second grant
         // would show in either number.
         return GameDataMgr::instance().gameData().diamond() == 10 &&
                GameDataMgr::instance().gameData().DiamondAdCount() == 4;
     }},
    {"GiftAfterItsWindowClosed", Window::NoviceGiftUI, "GiftBuy", [] { CloseAll(Window::NoviceGiftUI); }, "StoreBuy",
     [] {
         return GameDataMgr::instance().gameData().diamond() == 200 &&
                GameDataMgr::instance().activityCaster->CurNGState == NoviceGiftState::Purchased;
     }},
    {"AdFreeAfterTheSettingsClosed", Window::SettingUI, "BuyNoAds", [] { CloseAll(Window::SettingUI); }, "StoreBuy",
     [] { return !GameDataMgr::instance().CanPlayAd(); }},
};

// ShopTest already brings testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
struct LateAnswerTest : ShopTest, testing::WithParamInterface<LateAnswer> {};

TEST_P(LateAnswerTest, GrantsWhatWasAskedForOnce) {
    const LateAnswer& test = GetParam();
    // Needed by the gift's case, which can be sold only while the gift is active, and therefore
    // set before the window opens.
    Gift().SaveNoviceGiftState(NoviceGiftState::Active);
    Open(test.window);
    game.Tap(test.ask);
    test.meanwhile();
    // Compared as a string_view because two const char pointers would compare addresses, not text.
    std::string_view{test.answer} == "AdClose" ? game.WatchAd() : game.Play("wait 0.5 \n tap StoreBuy");
    game.Play("wait 1");
    EXPECT_TRUE(test.isGranted());
    // The ad-free case grants no diamonds, so no reward window is asked for there. In the three
    // others it must be the last of the open windows.
    if (test.window != Window::SettingUI) {
        EXPECT_EQ(game.Windows().back(), "ConfirmRewardUI");
    }
    // With the reward window closed and two more seconds played, a grant made on closing or made
    // late would change the totals that isGranted compares.
    WindowMgr::instance().CloseAllNamed(Window::ConfirmRewardUI);
    game.Play("wait 2");
    EXPECT_TRUE(test.isGranted());
    EXPECT_EQ(game.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Purchase, LateAnswerTest, testing::ValuesIn(kLateAnswers),
                         [](const auto& test) { return test.param.name; });

TEST_F(ShopTest, FreePacksRunOutAndComeBackAtMidnightWhileTimeIsStopped) {
    // The skin shop sets the time scale to 0, and the diamond shop is opened from it. The
    // countdown below must therefore run although game time stands still.
    Open(Window::SkinShopUI);
    game.Play("tap Diamonds \n wait 0.3");
    for (int pack = 0; pack < 5; ++pack) {
        game.Tap("FreePack");
        game.WatchAd();
        game.Play("wait 0.4 \n tap Great");
    }
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_FALSE(game.CanTap("FreePack"));

    // Lands five seconds before the refresh. After 1.1 seconds the countdown is below ten seconds
    // and matches "00:0"; the further 5.5 make 6.6 in all and carry the clock past midnight.
    Clock::Skip(GameDataMgr::instance().GetRefreshDiamondAdTime() - 5);
    game.Play("wait 1.1 \n expect text 00:0 \n wait 5.5");
    EXPECT_TRUE(game.CanTap("FreePack"));
    EXPECT_EQ(GameDataMgr::instance().gameData().DiamondAdCount(), 5);
    // The countdown now aims at the next midnight: about 1.6 seconds of the day's 86,400 are gone,
    // so a value near 86,398 is expected.
    EXPECT_GT(GameDataMgr::instance().GetRefreshDiamondAdTime(), 86'000);
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(ShopTest, GoingAdFreeSellsTheOfferOutAndLocksTheSetting) {
    Open(Window::ShopUI);
    Buy("NoAds/Buy");
    game.Play("expect text SOLD OUT \n expect pref ForbidAd 1 \n tap ShopClose");
    // Opened after the purchase, so the window has to take the locked button from the stored
    // state.
    Open(Window::SettingUI);
    EXPECT_FALSE(game.CanTap("BuyNoAds"));
}

TEST_F(ShopTest, ASecondPressOfTheSettingsAdButtonWhileItsPurchaseWaitsAsksNothingMore) {
    auto* settings = WindowMgr::instance().OpenUI<SettingUI>(Window::SettingUI);
    game.Play("wait 0.5");
    // Calling the handler directly puts both presses before the next frame, so the second arrives
    // while the first purchase is still unanswered.
    settings->OnBtnAd();
    settings->OnBtnAd();
    game.Play("wait 0.5 \n tap StoreBuy \n wait 0.5");
    EXPECT_FALSE(game.App().IsPaused());
    EXPECT_FALSE(GameDataMgr::instance().CanPlayAd());
    // Two taps traced show that both presses reached the handler; one success shows that a single
    // purchase came of them.
    EXPECT_EQ(TracedParameters("TapAdFreeUI").size(), 2);
    EXPECT_EQ(TracedParameters("PurchaseSuccess").size(), 1);
}

TEST_F(ShopTest, TheAdFreeOfferCallsBackOnlyWhenDeclined) {
    // Declining comes first and raises the count to 1; buying must then leave it at 1. The order
    // cannot be turned round, because going ad-free lasts and CanPlayAd would already be false in
    // the declining round.
    for (const bool buys : {false, true}) {
        WindowMgr::instance().OpenUI<RemoveAdsUI>(Window::RemoveAdsUI, {true})->SetCallback([this] { ++events; });
        game.Wait(0.5f);
        buys ? Buy("OfferBuy") : game.Tap("OfferClose");
        EXPECT_EQ(GameDataMgr::instance().CanPlayAd(), !buys);
        EXPECT_EQ(events, 1);
    }
}

TEST_F(ShopTest, TheGiftIsSoldOnlyWhileItsTimeRuns) {
    Gift().SaveNoviceGiftState(NoviceGiftState::Active);
    EXPECT_FALSE(Gift().IsCheckTrigger());
    Open(Window::NoviceGiftUI);
    // The text stops at the tens of the seconds, so anything from 23:59:50 to 23:59:59 matches,
    // and a few frames more or less do not matter.
    game.Play("wait 1 \n expect text 23:59:5");
    Clock::Skip(86'400);
    game.Play("wait 1.1 \n expect text 00:00:00 \n tap GiftBuy \n wait 0.5 \n expect text time out!");
    // The trigger check is false while the gift runs and true again once it has run out unsold.
    EXPECT_TRUE(Gift().IsCheckTrigger());

    // Saving the active state again starts a new run of the gift's time, without which the
    // purchase below would be refused as timed out.
    Gift().SaveNoviceGiftState(NoviceGiftState::Active);
    Buy("GiftBuy");
    EXPECT_EQ(game.Windows().back(), "ConfirmRewardUI");
    EXPECT_EQ(Diamonds(), 200);
    // 200,000 seconds are more than two days, well past the gift's one. A bought gift must stay
    // bought and not be taken for one that ran out.
    game.Restart(200'000);
    game.WaitUntilLoaded();
    EXPECT_EQ(Gift().CurNGState, NoviceGiftState::Purchased);
}

TEST_F(ShopTest, AGiftThatRanOutWhileTheGameWasClosedIsOver) {
    Gift().SaveNoviceGiftState(NoviceGiftState::Active);
    // 100 seconds more than the 86,400 that the gift lasts.
    game.Restart(86'500);
    // A few frames instead of a full load: the ended state must already be written to the
    // preferences by then.
    game.Frames();
    EXPECT_EQ(Prefs::GetInt("NoviceGiftState"), 0);
}

TEST_F(ShopTest, AGiftWhoseStartCannotBeReadBeganLongAgo) {
    Gift().SaveNoviceGiftState(NoviceGiftState::Active);
    // Text that is no time. If it were read as "now" the gift would still be running after the
    // restart; it counts as run out instead, and the text is kept under the key with ".damaged"
    // added.
    Prefs::SetString("NoviceGiftTime", "tomorrow");
    game.Restart();
    game.WaitUntilLoaded();
    EXPECT_EQ(Gift().CurNGState, NoviceGiftState::UnActive);
    EXPECT_TRUE(Gift().IsCheckTrigger());
    EXPECT_EQ(Prefs::GetString("NoviceGiftTime.damaged"), "tomorrow");
}

TEST_F(ShopTest, AGiftStateThatNoGiftHasIsKeptAsideAndReadsAsNotBegun) {
    // Past the last state is not "bought": that would hide a gift the player never had.
    for (const int stored : {-1, 3, 77}) {
        SCOPED_TRACE(stored);
        // Removed so that the check below sees what this round kept aside and not the value of the
        // round before.
        Prefs::DeleteKey("NoviceGiftState.damaged");
        Prefs::SetInt("NoviceGiftState", stored);
        game.Restart();
        game.WaitUntilLoaded();
        EXPECT_EQ(Gift().CurNGState, NoviceGiftState::UnActive);
        EXPECT_EQ(Prefs::GetInt("NoviceGiftState.damaged"), stored);
        // The message holds the stored value, so each round counts its own warning, which must
        // come exactly once.
        EXPECT_EQ(
            game.Logged(LogLevel::Warning, fmt::format("the stored \"NoviceGiftState\" is {}; it reads as 0", stored)),
            1);
    }
}

TEST_F(ShopTest, ASkinCostsItsPriceAndTheGamesHearOfItWhenTheShopCloses) {
    GameEventMgr::instance().AttachEvent(GameEventType::UseNewSkin, {this, &ShopTest::CountEvent});
    // 149 is too little for skin 2002, so the first BuySkin leads to MoreDiamonds and the second
    // one pays. The 99 left at the end are 149 plus the pack less the price, so the pack gives 50
    // less than the skin costs.
    BagDataMgr::instance().AddItem(BagDataMgr::DIAMOND_ITEM_ID, 149);
    Open(Window::SkinShopUI);
    EXPECT_EQ(Time::Scale(), 0);
    game.Play("tap 2002 \n wait 0.5 \n tap BuySkin \n wait 0.5 \n tap MoreDiamonds \n wait 0.5");
    Buy("item&1/Buy");
    game.Play("tap Great \n tap ShopClose \n tap 2002 \n wait 0.5 \n tap BuySkin \n tap ClaimSkin");
    EXPECT_EQ(Diamonds(), 99);
    EXPECT_EQ(SkinDataMgr::instance().hex2048SkinId(), 2002);

    // The preference follows a tap at once, but the games are told on closing: the skin went to
    // 2002, 2001 and 2002 again, and one event comes of it.
    game.Play("tap 2001 \n expect pref HexSkin 2001 \n tap 2002 \n tap SkinsClose");
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Time::Scale(), 1);
    // A visit that changes no skin fires no further event.
    Open(Window::SkinShopUI);
    game.Tap("SkinsClose");
    EXPECT_EQ(events, 1);
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(ShopTest, TimeRunsAgainWhenTheSkinShopGoesWithItsScene) {
    Open(Window::SkinShopUI);
    game.Play("tap SkinSettings \n wait 0.5 \n tap Vibration \n expect pref ForbidShake 1 \n tap SettingsClose");
    // Closing the settings above the skin shop must not start time again, since the shop below
    // still holds it.
    EXPECT_EQ(Time::Scale(), 0);
    // The shop is never closed by its button here; it goes with the scene, and the time scale has
    // to return to 1 all the same, or the new scene would stand still.
    GameMgr::instance().Open2048Hex();
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "2048Hex"; }));
    EXPECT_FALSE(game.IsOpen(Window::SkinShopUI));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(ShopTest, OnlyTheGiftStandsAboveTheStackOfWindows) {
    // The level-up window waits beneath the offers: it is resumed by stacked ones and told by the gift's event.
    for (const Window window :
         {Window::WheelFortuneUIPanel, Window::ShopUI, Window::ConfirmRewardUI, Window::LackDiamondUI,
          Window::NoviceGiftUI, Window::RemoveAdsUI, Window::SettingUI, Window::AdTipUI, Window::SkinShopUI}) {
        const BaseWindow* opened = window == Window::ConfirmRewardUI
                                       ? WindowMgr::instance().OpenUI(window, {OrderedMap<int, int>{{10001, 1}}})
                                       : WindowMgr::instance().OpenUI(window, {false});
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->windowType() == WindowType::Top, window == Window::NoviceGiftUI) << static_cast<int>(window);
        // Closed, with frames run, before the next one opens, so that no window is judged on top
        // of an earlier one.
        WindowMgr::instance().CloseAllNamed(window);
        game.Frames();
    }
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(ShopTest, TheFreePacksBuyANewSkinForEachGameWithinThreeDays) {
    const auto& packs = PaymentMgr::instance().GetProductInfos(ProductType::Diamond);
    const auto freePack = std::ranges::find(packs, 4, &ProductInfo::tableId);
    ASSERT_NE(freePack, packs.end());
    // Guards the lookup by table id: if the table were reordered, a paid pack could otherwise pass
    // for the free one.
    ASSERT_EQ(freePack->ProductPrice, 0);
    const int* diamonds = freePack->PropRewardDic.Find(BagDataMgr::DIAMOND_ITEM_ID);
    ASSERT_NE(diamonds, nullptr);
    // With 10 diamonds a pack and 5 packs a day this is 50, so the cheapest skin of each game may
    // cost at most 150.
    const int perDay = *diamonds * GameValueGetter::RequireInt(ValueId::kDiamondAdsPerDay);
    for (const auto& skins :
         {SkinDataMgr::instance().GetBallSkinConfigs(), SkinDataMgr::instance().GetHexSkinConfigs()}) {
        // Starts at the largest int, so a game without any priced skin fails the check. Skins
        // priced 0 are passed over because nothing has to be saved up for them.
        int cheapest = std::numeric_limits<int>::max();
        for (const SkinConfig* skin : skins) {
            if (skin->price > 0) cheapest = std::min(cheapest, skin->price);
        }
        EXPECT_LE(cheapest, 3 * perDay);
    }
}

TEST(Settings, ThePrivacyButtonOpensTheShippedPageWithTheSystemsOpener) {
    // The opener stands in for the system's: it notes what it was given.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("opener-{}", getpid());
    std::filesystem::create_directories(folder);
    const std::filesystem::path opener = folder / "opener";
    // The script writes its first argument without a newline, so the file can be compared with the
    // expected path as it is.
    Files::Write(opener, fmt::format("#!/bin/sh\nprintf '%s' \"$1\" > '{}/opened'\n", folder.string()));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    AppConfig config = Game::DefaultConfig();
    config.pageOpener = opener.string();
    Game game({}, config);
    game.WaitUntilLoaded();
    WindowMgr::instance().OpenUI(Window::SettingUI);
    game.Play("wait 0.5 \n tap Policy");

    std::string opened;
    // The opener is a process of its own, so its file appears in real time, not game time. The
    // loop allows 100 tries of 20 milliseconds, about two seconds, and ends as soon as there is
    // text.
    for (int tries = 0; tries < 100 && opened.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        opened = Files::Read(folder / "opened").value_or("");
    }
    EXPECT_EQ(opened, (Files::AssetDir() / Settings::Get("privacyPage")).string());
    EXPECT_TRUE(std::filesystem::exists(opened));
    std::filesystem::remove_all(folder);
}

TEST(Settings, APrivacyPageThatCannotBeOpenedIsToldToThePlayer) {
    // A missing opener, one that fails, and one that shows the page.
    const std::pair<const char*, bool> openers[] = {{"no-such-opener", false}, {"false", false}, {"true", true}};
    for (const auto& [opener, isShown] : openers) {
        SCOPED_TRACE(opener);
        AppConfig config = Game::DefaultConfig();
        config.pageOpener = opener;
        Game game({}, config);
        game.WaitUntilLoaded();
        WindowMgr::instance().OpenUI(Window::SettingUI);
        game.Play("wait 0.5 \n tap Policy");
        bool isTold = false;
        // Frames are run between the sleeps so that the game can notice how the opener ended and
        // show the message. For the opener that succeeds all 50 tries pass, which gives a wrong
        // message time to appear.
        for (int tries = 0; tries < 50 && !isTold; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            game.Frames();
            isTold = game.Shows("The page could not be opened");
        }
        EXPECT_EQ(isTold, !isShown);
        EXPECT_EQ(game.Errors(), "");
    }
}

TEST_F(ShopTest, SoundSwitchedOffStaysOffAfterARestart) {
    const auto soundsOfOnePress = [this] {
        Owner listener;
        int heard = 0;
        Open(Window::SettingUI);
        // Connected after the window has opened, so that just the sounds of the press are counted.
        AudioSource::Heard().Connect(listener, [&](const AudioClip& clip) { heard += clip.name == "ui_button"; });
        game.Tap("Sound");
        return heard;
    };
    // The press that switches sound off is still heard itself, hence 1. After the restart the
    // press that switches it on again is silent, hence 0, which shows that the stored setting was
    // off; the voice check then finds it on.
    EXPECT_EQ(soundsOfOnePress(), 1);
    game.Restart();
    game.WaitUntilLoaded();
    EXPECT_EQ(soundsOfOnePress(), 0);
    EXPECT_TRUE(GameDataMgr::instance().CanPlayVoice());
}

}  // namespace
}  // namespace yard
