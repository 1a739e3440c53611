/*
 * Follows purchases from PaySDKMgr::Pay() to the callback that hears the result. A request goes
 * out through the bridge's pay call; its answer comes either from a press on the desktop store's
 * sheet or as JSON sent straight to PaymentCallback, which lets a test repeat, delay or leave out
 * answers. The tests watch who hears which code, and that one paid order gives the goods once. The
 * last ones run the whole game and look at the diamonds instead.
 */
#include <sstream>

#include "core/helpers/StringEx.h"
#include "desktop/DesktopStore.h"
#include "engine/system/Prefs.h"
#include "engine/system/Random.h"
#include "platform/PlatformFixture.h"
#include "shell/windows/WindowMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

// Keeps what the askers hear in members of the test object, so the record lives on across
// Restart(). The constructor starts the services, so a test that replaces the bridge's pay does it
// after Init() and before its first request.
class PurchaseTest : public PlatformFixture {
protected:
    PurchaseTest() { Start(); }

    void Pay(const std::string& productId, const std::string& asker = "shop") {
        // The asker's name is copied into the callback, because the answer may come many frames
        // later, when the argument is gone. The flag adds 0 or 1, so grants counts successes while
        // answers keeps the refusals too.
        PaySDKMgr::instance().Pay(productId, [=, this](bool success, int code) {
            answers.push_back(fmt::format("{} {}", asker, code));
            grants += success;
        });
    }

    // Doubled braces are fmt's escape for single ones. The product is fixed to gems; a test for
    // another product, or for an answer without an order id, writes its own text.
    static std::string Payment(int code, std::string_view orderId) {
        return fmt::format(
            R"({{"type":"Pay","result":{{"code":{},"message":"m","order":{{"productId":"gems","orderId":"{}"}}}}}})",
            code, orderId);
    }

    std::vector<std::string> answers;
    int grants = 0;
};

TEST_F(PurchaseTest, TheCatalogueFollowsTheTable) {
    const PaymentMgr& catalogue = PaymentMgr::instance();
    // The fixture's table holds noads and noads2, and the lookup gives the first of them.
    EXPECT_EQ(catalogue.GetSpecialProductInfo(ProductType::NoAds)->ProductId, "noads");
    EXPECT_FALSE(catalogue.GetSpecialProductInfo(ProductType::Diamond));
    EXPECT_FALSE(catalogue.GetSpecialProductInfo(ProductType::Subscriber));
    EXPECT_FALSE(catalogue.GetProductInfo("gems", ProductType::NoAds));
    // The row's list 10001, 50, 10001, 80, 7 is read as pairs of id and amount: the later pair for
    // 10001 replaces the 50 with 80, and the 7 at the end has no partner and is dropped.
    EXPECT_EQ(catalogue.GetProductInfo("gems")->PropRewardDic, (OrderedMap<int, int>{{10001, 80}}));
}

TEST_F(PurchaseTest, AnOrderIsKeptAndSwitchesAdvertisementsOffAtTheNextStart) {
    Pay("gems", "first");
    app.Wait(0.5f);
    Tap("StoreCancel");
    Restart();
    // A cancelled request must leave advertisements on even after a restart, so the change further
    // down can come only from the order.
    EXPECT_TRUE(GameDataMgr::instance().CanPlayAd());

    Pay("gems", "second");
    app.Wait(0.5f);
    Tap("StoreBuy");
    EXPECT_THAT(answers, ElementsAre("first 30001", "second 0"));
    EXPECT_THAT(LoggedKpis(), testing::Contains("payment").Times(1));
    Restart();
    EXPECT_FALSE(GameDataMgr::instance().CanPlayAd());
    EXPECT_EQ(DesktopStore::Orders().size(), 1u);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(PurchaseTest, RequestsMadeTogetherGetASheetEach) {
    Pay("gems", "a");
    Pay("noads", "b");
    // The sheets come one after the other in the order of the requests, so the first press answers
    // a and the second b.
    for (const char* button : {"StoreBuy", "StoreCancel"}) {
        app.Wait(0.5f);
        Tap(button);
    }
    Pay("no such thing", "c");
    app.Frames(2);
    // An empty id is answered inside the call, since no frame runs before the check. The unknown
    // product above is given two frames.
    Pay("", "d");
    EXPECT_THAT(answers, ElementsAre("a 0", "b 30001", "c 10006", "d -1"));
}

TEST_F(PurchaseTest, AResultGoesToTheLatestRequestAndAnOrderIsGrantedOnce) {
    // With a constant in place of pay no sheet opens, and the only answers are those sent below.
    Bridge().DefineConstant("pay");
    Pay("gems", "old");
    Pay("gems", "new");
    // Four payments with three different ids give three answers. The second 1 is a repeat and is
    // dropped; 2 and 3 are new orders and are granted although the request is already closed. The
    // old asker hears nothing, as the new one took its place for the same product.
    for (const char* orderId : {"1", "1", "2", "3"}) Send("PaymentCallback", Payment(0, orderId));
    EXPECT_THAT(answers, ElementsAre("new 0", "new 0", "new 0"));
}

TEST_F(PurchaseTest, APaymentAfterARefusalOrWithNoRequestOpenIsStillGranted) {
    int charges = 0;
    Bridge().Define("pay", [&](const NativeArgs&) { ++charges; });
    Pay("gems", "cancelled");
    Send("PaymentCallback", Payment(DesktopStore::kCancelled, "a"));
    // The cancel has closed the request, so a second refusal has nobody to tell. A payment with a
    // new order id is different: the goods are owed, so it goes to the last asker for the product,
    // once.
    Send("PaymentCallback", Payment(77, "b"));
    Send("PaymentCallback", Payment(0, "c"));
    Send("PaymentCallback", Payment(0, "c"));
    EXPECT_THAT(answers, ElementsAre("cancelled 30001", "cancelled 0"));
    EXPECT_EQ(grants, 1);

    // Paid before this run asked for the product: the first request for it takes the goods and is not charged.
    const std::string noAds =
        R"({"type":"Pay","result":{"code":0,"message":"m","order":{"productId":"noads","orderId":"d"}}})";
    Send("PaymentCallback", noAds);
    EXPECT_EQ(grants, 1);
    Pay("noads", "later");
    Send("PaymentCallback", noAds);
    EXPECT_THAT(answers, ElementsAre("cancelled 30001", "cancelled 0", "later 0"));
    // The one store call was for gems; noads was served from the payment already held.
    EXPECT_EQ(charges, 1);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(PurchaseTest, AnAnswerWithoutAnOrderIdGrantsOnlyTheRequestItCloses) {
    int charges = 0;
    Bridge().Define("pay", [&](const NativeArgs&) { ++charges; });
    const std::string paid = R"({"type":"Pay","result":{"code":0,"message":"m","order":{"productId":"gems"}}})";
    Send("PaymentCallback", paid);  // nobody asked
    Pay("gems", "first");
    // Without an order id a repeat cannot be told from a new sale, so a success counts only while
    // a request is open: the first of the three closes it and the other two grant nothing.
    for (int i = 0; i < 3; ++i) Send("PaymentCallback", paid);
    Pay("gems", "second");
    Send("PaymentCallback", Payment(DesktopStore::kCancelled, "x"));
    Send("PaymentCallback", Payment(DesktopStore::kCancelled, "x"));
    EXPECT_THAT(answers, ElementsAre("first 0", "second 30001"));
    EXPECT_EQ(grants, 1);
    // Had the payment that nobody asked for been kept, the first request would have been served
    // from it and only one store call made.
    EXPECT_EQ(charges, 2);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(PurchaseTest, AStoreThatAnswersTwiceChargesOnceAndGrantsOnce) {
    DesktopStore::Quirks().answersTwice = true;
    for (const bool omitsOrderId : {false, true}) {
        DesktopStore::Quirks().omitsOrderId = omitsOrderId;
        for (const char* button : {"StoreBuy", "StoreCancel"}) {
            Pay("gems", button);
            app.Wait(0.5f);
            Tap(button);
            // Gives the repeated answer time to arrive before the next request for the same
            // product is made.
            app.Frames(3);
        }
    }
    EXPECT_THAT(answers, ElementsAre("StoreBuy 0", "StoreCancel 30001", "StoreBuy 0", "StoreCancel 30001"));
    EXPECT_EQ(grants, 2);
    EXPECT_EQ(DesktopStore::Orders().size(), 2u);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(PurchaseTest, AskingAgainWhileTheStoreIsSlowShowsOneSheetAndTheLatestAskerHearsItsAnswer) {
    DesktopStore::Quirks().sheetDelaySeconds = 1;
    // The sheet is due 1 s after the first tap, and the second tap falls at 0.3 s. At 1.3 s the
    // sheet is up and is pressed; the 2 s after that are long enough to show another sheet, had
    // the second tap ordered one.
    for (const char* button : {"StoreBuy", "StoreCancel"}) {
        Pay("gems", "first tap");
        app.Wait(0.3f);
        Pay("gems", "second tap");
        app.Wait(1);
        Tap(button);
        app.Wait(2);
        EXPECT_FALSE(FindObject(button)) << "a second sheet";
    }
    EXPECT_THAT(answers, ElementsAre("second tap 0", "second tap 30001"));
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(DesktopStore::Orders().size(), 1u);
}

TEST_F(PurchaseTest, ASheetThatGoesWithoutAnAnswerLeavesTheProductFreeToBeAskedForAgain) {
    DesktopStore::Quirks().staysSilent = true;
    Pay("gems", "first");
    app.Wait(0.5f);
    Tap("StoreBuy");
    app.Wait(1);
    EXPECT_THAT(answers, IsEmpty()) << "the answer may be on its way yet";
    // Silence 1 s after the press is still normal; by 2.5 s the request is given up with
    // kUnansweredCode.
    app.Wait(1.5f);
    EXPECT_THAT(answers, ElementsAre(fmt::format("first {}", PaySDKMgr::kUnansweredCode)));

    DesktopStore::Quirks().staysSilent = false;
    Pay("gems", "second");
    app.Wait(0.5f);
    Tap("StoreBuy");
    EXPECT_THAT(answers, ElementsAre(fmt::format("first {}", PaySDKMgr::kUnansweredCode), "second 0"));
    EXPECT_EQ(grants, 1);
    // One order for two presses on buy: the press on the silent sheet left none.
    EXPECT_EQ(DesktopStore::Orders().size(), 1u);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(PurchaseTest, AStoreThatNeverAnswersIsAskedAgainAfterATimeOutAndALatePaymentIsGrantedOnce) {
    int charges = 0;
    Bridge().Define("pay", [&](const NativeArgs&) { ++charges; });
    Pay("gems", "first");
    app.Wait(10);
    Pay("gems", "impatient");
    // At 14 s after the first request nothing has been given up; at 15.5 s it has. The second
    // request joined the open one, so its asker hears the result, but the clock still runs from
    // the first.
    app.Wait(4);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(charges, 1) << "a request that is open is not made twice";
    app.Wait(1.5f);
    EXPECT_THAT(answers, ElementsAre(fmt::format("impatient {}", PaySDKMgr::kUnansweredCode)));

    Pay("gems", "again");
    EXPECT_EQ(charges, 2);
    // Both store calls answer at last: the first with its order, the second without an id.
    for (int i = 0; i < 2; ++i) Send("PaymentCallback", Payment(0, "late"));
    // With no id to go by, this closes the request still open, the one from again; the same text
    // once more finds nothing open.
    Send("PaymentCallback", R"({"type":"Pay","result":{"code":0,"message":"m","order":{"productId":"gems"}}})");
    Send("PaymentCallback", R"({"type":"Pay","result":{"code":0,"message":"m","order":{"productId":"gems"}}})");
    // The late order belongs to the call that was given up, whose last asker was impatient, so
    // that asker hears two codes: first the time out, then the sale.
    EXPECT_THAT(answers,
                ElementsAre(fmt::format("impatient {}", PaySDKMgr::kUnansweredCode), "impatient 0", "again 0"));
    EXPECT_EQ(grants, 2);
    EXPECT_EQ(charges, 2);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(PurchaseTest, ALateAnswerOfARequestGivenUpLeavesTheNewerRequestOpen) {
    int charges = 0;
    Bridge().Define("pay", [&](const NativeArgs&) { ++charges; });
    const std::string refusal =
        fmt::format(R"({{"type":"Pay","result":{{"code":{},"message":"m","order":{{"productId":"gems"}}}}}})",
                    DesktopStore::kCancelled);
    Pay("gems", "first");
    app.Wait(16);
    Pay("gems", "second");
    // Carrying no order id, it is matched to the older store call, which is still owed an answer.
    // Taken for the second request's, it would report a refusal while that call could still be
    // paid.
    Send("PaymentCallback", refusal);  // the first store call's, at last
    Pay("gems", "third");
    EXPECT_EQ(charges, 2) << "the second request is still open";
    EXPECT_THAT(answers, ElementsAre(fmt::format("first {}", PaySDKMgr::kUnansweredCode)));

    Send("PaymentCallback", Payment(0, "paid"));
    Send("PaymentCallback", refusal);  // nothing is open any more
    // Longer than the time out, so a request left open by mistake would show here as one more
    // answer.
    app.Wait(16);
    EXPECT_THAT(answers, ElementsAre(fmt::format("first {}", PaySDKMgr::kUnansweredCode), "third 0"));
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(PurchaseTest, ASheetThatComesAfterTheTimeOutStillSellsOnce) {
    DesktopStore::Quirks().sheetDelaySeconds = 20;
    DesktopStore::Quirks().answersTwice = true;
    Pay("gems", "shop");
    // At 19 s the request has been given up, but its sheet is not due until 20 s. The sale made
    // there must still reach the asker, and the repeated answer must add nothing.
    app.Wait(19);
    EXPECT_THAT(answers, ElementsAre(fmt::format("shop {}", PaySDKMgr::kUnansweredCode)));
    app.Wait(1.5f);
    Tap("StoreBuy");
    app.Frames(3);
    EXPECT_THAT(answers, ElementsAre(fmt::format("shop {}", PaySDKMgr::kUnansweredCode), "shop 0"));
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(DesktopStore::Orders().size(), 1u);
    EXPECT_EQ(app.Errors(), "");
}

/// A play of the store's sheets, step by step: `ask NAME [PRODUCT]` (a request by that caller, for "gems" unless it
/// names another product), `wait S`, `buy` or `cancel` (a press on the sheet, and the frames until its answer would
/// have come), `speak` (the store answers again) and `delay S` (later sheets come that late). After `->` stands what
/// the callers must hear during that step, and nothing else.
struct StoreStory {
    const char* name;
    // Replaces the store's settings before the first step; speak and delay then change single ones
    // midway.
    DesktopStore::BadDays quirks;
    const char* play;
    /// Bought, and granted once each.
    int goods;

    // GoogleTest finds this through the argument's type and prints the play, not the struct's
    // bytes, when a story fails.
    friend void PrintTo(const StoreStory& story, std::ostream* out) { *out << story.play; }
};

// A bar parts two steps even where a play runs on into the next literal; without it they would
// merge into one. In the third story the first sheet is due at 20 s and the request is given up by
// 16 s, heard as -2. At 20.5 s that sheet is up and second asks. The buy 8 s later sells to first,
// and 12.5 s more bring the sheet of second, due 20 s after its own request.
const StoreStory kStoreStories[] = {
    {"ASilentSheetLeavesTheNextCallsTheirOwnCancels",
     {.staysSilent = true},
     "ask first | wait 0.5 | buy | wait 2.5 -> first -2 | speak | ask second | wait 0.5 | cancel -> second 30001 |"
     "ask third | wait 0.5 | cancel -> third 30001",
     0},
    {"ASilentSheetThenASaleAndACancel",
     {.staysSilent = true},
     "ask first | wait 0.5 | buy | wait 2.5 -> first -2 | speak | ask second | wait 0.5 | buy -> second 0 |"
     "ask third | wait 0.5 | cancel -> third 30001",
     1},
    {"ALateSuccessOfAGivenUpCallWhileTheNextWaitsForItsSheet",
     {.sheetDelaySeconds = 20},
     "ask first | wait 16 -> first -2 | wait 4.5 | ask second | wait 8 | buy -> first 0 | wait 12.5 |"
     "cancel -> second 30001",
     1},
    {"ALateCancelOfAGivenUpCallReachesNobody",
     {.sheetDelaySeconds = 20},
     "ask first | wait 16 -> first -2 | wait 4.5 | ask second | wait 8 | cancel | wait 12.5 | buy -> second 0",
     1},
    {"ARepeatedCancelStaysWithItsCall",
     {.answersTwice = true},
     "ask first | wait 0.5 | cancel -> first 30001 | ask second | wait 1 | buy -> second 0 | wait 0.5",
     1},
    {"ARepeatedSuccessWithoutAnOrderIdStaysWithItsCall",
     {.answersTwice = true, .omitsOrderId = true},
     "ask first | wait 0.5 | buy -> first 0 | ask second | wait 1 | cancel -> second 30001 | wait 0.5",
     1},
    {"ALateRepeatedCancelAndASaleWithoutAnOrderId",
     {.sheetDelaySeconds = 20, .answersTwice = true, .omitsOrderId = true},
     "ask first | wait 16 -> first -2 | wait 4.5 | ask second | wait 8 | cancel | wait 12.5 | buy -> second 0 |"
     "wait 0.5",
     1},
    {"ALateRepeatedSuccessWithoutAnOrderId",
     {.sheetDelaySeconds = 20, .answersTwice = true, .omitsOrderId = true},
     "ask first | wait 16 -> first -2 | wait 4.5 | buy -> first 0 | wait 1",
     1},
    {"TwoAnswersOutOfOrder",
     {.sheetDelaySeconds = 20},
     "ask first | wait 16 -> first -2 | delay 0 | ask second | wait 0.5 | cancel -> second 30001 | wait 4 |"
     "buy -> first 0",
     1},
    {"TwoSalesWithoutOrderIdsOutOfOrder",
     {.sheetDelaySeconds = 20, .omitsOrderId = true},
     "ask first | wait 16 -> first -2 | delay 0 | ask second | wait 0.5 | buy -> second 0 | wait 4 | buy -> first 0",
     2},
    {"AnotherProductsSheetLeavesACallWhoseSheetIsComingWaiting",
     {.sheetDelaySeconds = 10},
     "ask first | wait 2 | delay 0 | ask other noads | wait 0.5 | buy -> other 0 | wait 8 | buy -> first 0",
     2},
    // A store that hands back no payload: its answers are taken in turn.
    {"WithoutPayloadASilentSheetLeavesTheNextCallsTheirOwnCancels",
     {.staysSilent = true, .dropsPayload = true},
     "ask first | wait 0.5 | buy | wait 2.5 -> first -2 | speak | ask second | wait 0.5 | cancel -> second 30001 |"
     "ask third | wait 0.5 | cancel -> third 30001",
     0},
    {"WithoutPayloadARepeatedSuccessWithoutAnOrderIdStaysWithItsCall",
     {.answersTwice = true, .omitsOrderId = true, .dropsPayload = true},
     "ask first | wait 0.5 | buy -> first 0 | ask second | wait 1 | cancel -> second 30001 | wait 0.5",
     1},
    {"WithoutPayloadALateRepeatedCancelAndASaleWithoutAnOrderId",
     {.sheetDelaySeconds = 20, .answersTwice = true, .omitsOrderId = true, .dropsPayload = true},
     "ask first | wait 16 -> first -2 | wait 4.5 | ask second | wait 8 | cancel | wait 12.5 | buy -> second 0 |"
     "wait 0.5",
     1},
    // Out of turn, the sale of the first call reaches the second caller, who has the goods all the same.
    {"WithoutPayloadTwoAnswersOutOfOrderStillGrantOnce",
     {.sheetDelaySeconds = 20, .dropsPayload = true},
     "ask first | wait 16 -> first -2 | delay 0 | ask second | wait 0.5 | cancel | wait 4 | buy -> second 0",
     1},
};

struct StoreStoryTest : PurchaseTest, testing::WithParamInterface<StoreStory> {
    /// Ends in the frame of the answer, so that a request right after it comes before a repeat of it.
    void Answer(std::string_view button) {
        Press(button);
        // Relies on answers being empty when the step begins, or the loop would stop at once. A
        // press that nobody hears of uses up the three frames.
        for (int frame = 0; frame < 3 && answers.empty(); ++frame) app.Frames();
    }

    void Play(std::string_view step) {
        std::istringstream words{std::string(step)};
        std::string command, argument, product = "gems";
        // A missing word fails the read and leaves its string as it was, so "ask first" keeps the
        // product gems while "ask other noads" replaces it.
        words >> command >> argument >> product;
        if (command == "ask") return Pay(product, argument);
        if (command == "wait") return app.Wait(std::stof(argument));
        if (command == "buy") return Answer("StoreBuy");
        if (command == "cancel") return Answer("StoreCancel");
        if (command == "speak") return void(DesktopStore::Quirks().staysSilent = false);
        if (command == "delay") return void(DesktopStore::Quirks().sheetDelaySeconds = std::stof(argument));
        // FAIL() returns from Play() only; the test marks the failure and carries on with the next
        // step.
        FAIL() << "unknown step " << step;
    }
};

TEST_P(StoreStoryTest, EachAnswerReachesItsOwnCallerAtOnceAndEachPaidOrderIsGrantedOnce) {
    DesktopStore::Quirks() = GetParam().quirks;
    for (const std::string_view line : StringEx::Split(GetParam().play, '|')) {
        const std::size_t arrow = line.find("->");
        // Without an arrow, find() gives npos and substr(0, npos) takes the whole line, so the
        // step is then expected to be silent.
        const std::string_view step = StringEx::Trim(line.substr(0, arrow));
        std::vector<std::string> expected;
        if (arrow != line.npos) {
            for (const std::string_view heard : StringEx::Split(line.substr(arrow + 2), ','))
                expected.emplace_back(StringEx::Trim(heard));
        }
        // Emptied before each step, so the comparison below covers that step alone: an answer too
        // early, too late or to the wrong caller fails at the step where it happens.
        answers.clear();
        Play(step);
        EXPECT_EQ(answers, expected) << step;
    }
    answers.clear();
    // Longer than the time out, so that a request still open, or a stray repeat, would be heard.
    app.Wait(20);
    EXPECT_THAT(answers, IsEmpty()) << "after the end";
    EXPECT_EQ(grants, GetParam().goods);
    // Checked beside grants, as goods given without an order and orders without goods would each
    // leave one of the two numbers right.
    EXPECT_EQ(DesktopStore::Orders().size(), static_cast<std::size_t>(GetParam().goods));
    EXPECT_EQ(app.Errors(), "");
}

// The story's name becomes part of the test's name, so it must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Purchase, StoreStoryTest, testing::ValuesIn(kStoreStories),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaseTest, DamagedOrdersAreKeptAsideAndTheStoreGoesOn) {
    Prefs::SetString("desktop.orders", "{broken");
    Pay("gems");
    app.Wait(0.5f);
    Tap("StoreBuy");
    EXPECT_EQ(grants, 1);
    // The unreadable text is kept under a second key, so that saving the new order does not
    // destroy it.
    EXPECT_EQ(Prefs::GetString("desktop.orders.damaged"), "{broken");
}

TEST_F(PurchaseTest, ALoginWithoutAUserIsAFailedLogin) {
    int entries = 0;
    Bridge().Define("enterGame", [&](const NativeArgs&) { ++entries; });
    const auto before = LoggedKpis();
    // A result without a user, a null and a bare number: none may log a KPI or enter the game. The
    // complete login below then brings the count of entries to exactly one.
    for (const char* result : {R"({"code":0})", "null", "5"}) {
        Send("PassportCallback", fmt::format(R"({{"type":"Login","result":{}}})", result));
    }
    EXPECT_EQ(LoggedKpis(), before);
    Send("PassportCallback", R"({"type":"0","result":{"code":0,"user":{"clientId":"c"}}})");
    EXPECT_EQ(entries, 1);
}

TEST_F(PurchaseTest, DamagedAndRandomTextsCrashNothingAndGrantNothing) {
    Bridge().DefineConstant("pay");
    const std::string declined = Payment(77, "1");
    const std::string paid = Payment(0, "1");
    // The hand-written texts aim at single weak spots of parsing: nesting deep enough to exhaust a
    // recursive reader, wrong types, and numbers out of range. The code 4294967296 is 2 to the
    // power of 32, so cut down to 32 bits it would become 0, which means success.
    std::vector<std::string> texts = {
        "",
        "null",
        "[]",
        "{}",
        "1e999",
        std::string(100'000, '['),
        R"({"type":9,"result":{"code":0}})",
        R"({"type":"Pay","result":{"code":"no","message":"m","order":{"productId":"gems"}}})",
        R"({"type":"Pay","result":{"code":4294967296,"message":"m","order":{"productId":"gems"}}})",
        R"({"code":0,"orders":[1,null,"x",[]],"":1,"products":{},"friends":7,"recipients":[{}],"amount":1e300})",
        R"({"ev":"deep","attrs":{"a":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}}"};
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    RandomSource random(5);
    for (std::size_t i = 0; i < paid.size(); ++i) {
        // A paid answer is only cut short, never altered: without its last brace it is not valid
        // JSON, whereas one changed character could leave a payment that rightly grants.
        texts.push_back(paid.substr(0, i));
        // One character is removed from, or replaced in, a refusal instead. No such change turns
        // the code 77 into 0, so a grant would always be an error. The refusal is one character
        // longer than the paid text, so the index stays in range.
        texts.push_back(std::string(declined).erase(i, 1));
        texts.push_back(std::string(declined).replace(i, 1, 1, static_cast<char>(random.Int(0, 256))));
        std::ranges::generate(texts.emplace_back(i, ' '), [&] { return static_cast<char>(random.Int(0, 256)); });
    }
    Log::SetPrintLevel(LogLevel::Error);
    for (const std::string& text : texts) {
        // Asks again for each text, so that it meets an open request even if the one before closed
        // it.
        Pay("gems");
        for (const std::string_view method : QKSDKCallback::MethodNames()) Send(method, text);
    }
    app.Frames(2);
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(GameDataMgr::instance().CanPlayAd());
    EXPECT_EQ(app.Errors(), "");
    // The refusals used the same order id, 1. The grant shows that none of them marked it as
    // already served, and that the manager still works after all the damaged input.
    Send("PaymentCallback", paid);
    EXPECT_EQ(grants, 1);
}

TEST(PurchaseInGameTest, WhatWasPaidForArrivesAlsoWhenTheShopHasClosedMeanwhile) {
    Game game({.firstScene = MainGameTypeDefine::e_Ball2048});
    game.WaitUntilLoaded();
    const int before = GameDataMgr::instance().gameData().diamond();
    game.Play("tap Diamonds \n wait 1 \n tap 360 793 \n wait 1");
    ASSERT_TRUE(game.CanTap("StoreBuy"));
    // Closes the shop while the store's sheet is still up, so the goods must reach the game data
    // without the window that asked for them.
    WindowMgr::instance().CloseAllNamed(WindowAssetName::ShopUI);
    game.Play("tap StoreBuy \n wait 1");
    EXPECT_FALSE(game.IsOpen(WindowAssetName::ShopUI));
    EXPECT_EQ(GameDataMgr::instance().gameData().diamond(), before + 100);
    EXPECT_EQ(game.Errors(), "");
}

TEST(PurchaseInGameTest, TheShopsBuyButtonTappedTwiceWhileTheStoreIsSlowBuysOnce) {
    Game game({.firstScene = MainGameTypeDefine::e_Ball2048});
    game.WaitUntilLoaded();
    DesktopStore::Quirks().sheetDelaySeconds = 1;
    const int before = GameDataMgr::instance().gameData().diamond();
    // Both taps on the buy button come before the sheet, 0.3 s apart with a delay of 1 s. The wait
    // at the end leaves time for a second sheet to appear.
    game.Play("tap Diamonds \n wait 1 \n tap 360 793 \n wait 0.3 \n tap 360 793 \n wait 1.5 \n tap StoreBuy \n wait 2");
    EXPECT_FALSE(game.CanTap("StoreBuy"));
    EXPECT_EQ(GameDataMgr::instance().gameData().diamond(), before + 100);
    EXPECT_EQ(DesktopStore::Orders().size(), 1u);
    EXPECT_EQ(game.Errors(), "");
}

TEST(PurchaseInGameTest, AfterAStoreThatDidNotAnswerThePlayerIsToldAndTheBuyButtonAsksAgain) {
    Game game({.firstScene = MainGameTypeDefine::e_Ball2048});
    game.WaitUntilLoaded();
    DesktopStore::Quirks().staysSilent = true;
    const int before = GameDataMgr::instance().gameData().diamond();
    game.Play("tap Diamonds \n wait 1 \n tap 360 793 \n wait 1 \n tap StoreBuy \n wait 2.5");
    EXPECT_TRUE(game.Shows("The store did not answer. Please try again."));
    DesktopStore::Quirks().staysSilent = false;
    // The same spot is tapped again with the shop still open, so the button must have been freed
    // by the missing answer.
    game.Play("tap 360 793 \n wait 1 \n tap StoreBuy \n wait 1");
    EXPECT_EQ(GameDataMgr::instance().gameData().diamond(), before + 100);
    EXPECT_EQ(DesktopStore::Orders().size(), 1u);
    EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace yard
