/*
 * Checks how SDK records turn into JSON and back, and how QKSDK sends its calls over the native
 * bridge and takes in the answers. The record tests need no app. The SdkTest cases drive the one
 * QKSDK instance: some replace bridge methods or constants and look at what arrives, others push
 * callback texts in with Send or let the desktop answer while frames turn. Results are then read
 * from handlers, logged events, logged KPIs and log lines.
 */
#include "core/helpers/EnumName.h"
#include "engine/system/Device.h"
#include "platform/PlatformFixture.h"
#include "platform/sdk/QKSDK.h"
#include "platform/sdk/QKSDKConfig.h"
#include "platform/sdk/records/Dictionary_QKKVObject.h"
#include "platform/sdk/web/QKNetwork.h"

namespace yard {
namespace {

// Start() is left to each test, because one case works without it and another has to define its
// bridge constant and read the configuration first.
class SdkTest : public PlatformFixture {
protected:
    // A reference to the shared instance, so handlers added through it belong to that instance and
    // not to the fixture.
    QKSDK& sdk = QKSDK::Instance();
};

// Optional fields that were not set are left out, while plain ones are written even at their
// default: a QKUser with only Siwa set still carries createTime 0 and isNew false. Only the first
// letter of a key is lowered, as in ProductId to productId.
TEST(SdkRecordTest, WritesWhatIsSetUnderLowerCasedKeys) {
    // The float 0.99f has to come out as 0.99, not with the extra digits that widening it to
    // double would show.
    EXPECT_EQ(ToJSON(QKProduct{.ProductId = "p", .Amount = 0.99f}), R"({"productId":"p","amount":0.99})");
    // Image bytes travel as an array of unsigned numbers, so 255 must not turn into -1, and an
    // enum travels as its number, here 6 for Feed.
    EXPECT_EQ(ToJSON(QKPhotoContent{.ImageData = {{1, 255}}, .DialogMode = QKShareDialogMode::Feed}),
              R"({"imageData":[1,255],"dialogMode":6})");
    EXPECT_EQ(ToJSON(QKUser{.Siwa = QKSocialUser()}), R"({"createTime":0,"isNew":false,"siwa":{"type":0}})");
}

/// A record read from `fields`, one of each, writes them back under the same keys and no others.
template <class Record>
void ExpectEveryFieldKept(const std::string& fields) {
    // Compares the keys of the outermost object only. Values, and the keys of nested records, are
    // not looked at here, which is why QKSocialUser and QKOrder also get a check of their own.
    const auto keysOf = [](const Json& object) {
        std::vector<std::string> keys;
        for (const auto& entry : object.items()) keys.push_back(entry.key());
        return keys;
    };
    // A field that the record fails to read or write is missing from the result, and a plain field
    // absent from `fields` appears as an extra key. Either one breaks the match, whatever the
    // order of the keys.
    const Json input = ParseJson(fields);
    EXPECT_THAT(keysOf(KeyValues(ModelObject<Record>(input))), testing::UnorderedElementsAreArray(keysOf(input)))
        << fields;
}

TEST(SdkRecordTest, EveryFieldTravelsUnderItsOwnKey) {
    constexpr char kSocial[] = R"({"openId":"o","token":"t","nickname":"n","avatarUrl":"a","email":"e","type":10})";
    // fmt needs literal braces doubled, and {0} puts the same social user under facebook, twitter
    // and siwa.
    const std::string user = fmt::format(
        R"({{"clientId":"c","fpId":"f","sessionKey":"s","createTime":1,"isNew":true,"facebook":{0},"twitter":{0},)"
        R"("siwa":{0},"gameParams":{{"host":"h","port":"p","status":1}}}})",
        kSocial);
    constexpr char kOrder[] = R"({"productId":"p","productName":"n","orderId":"o","payload":"y","fpId":"f",)"
                              R"("playerId":"i","serverId":"s","amount":1.5,"currency":"c","transactionId":"t"})";
    // When a record gains an optional field, its text here has to gain it too: an unset optional
    // is not written, so leaving it out would pass unnoticed.
    ExpectEveryFieldKept<QKSocialUser>(kSocial);
    ExpectEveryFieldKept<QKUser>(user);
    ExpectEveryFieldKept<QKPlayer>(
        R"({"playerId":"p","playerName":"n","serverId":"s","level":"l","vipLevel":"v","createTime":"c"})");
    ExpectEveryFieldKept<QKGame>(R"({"gameVersion":"g","resVersion":"r","language":"l"})");
    ExpectEveryFieldKept<QKProduct>(R"({"productId":"p","title":"t","description":"d","currency":"c","price":"1",)"
                                    R"("amount":1.5,"payload":"y"})");
    ExpectEveryFieldKept<QKOrder>(kOrder);
    ExpectEveryFieldKept<QKNotification>(
        R"({"title":"t","subtitle":"s","message":"m","data":"d","audioName":"a","delay":1,"style":1})");
    ExpectEveryFieldKept<QKFriend>(R"({"openId":"o","nickname":"n","avatarUrl":"a"})");
    ExpectEveryFieldKept<QKInviteContent>(R"({"title":"t","message":"m"})");
    ExpectEveryFieldKept<QKLinkContent>(R"({"linkUrl":"l","quote":"q","dialogMode":4})");
    ExpectEveryFieldKept<QKPhotoContent>(
        R"({"caption":"c","imageUrl":"i","imageData":[1],"linkUrl":"l","dialogMode":1})");
    ExpectEveryFieldKept<QKRequestContent>(
        R"({"title":"t","message":"m","data":"d","recipients":["r"],"filterType":2})");
    ExpectEveryFieldKept<QKDataResult>(R"({"code":1,"message":"m","payload":"p","data":{"a":1}})");
    ExpectEveryFieldKept<QKPassportResult>(fmt::format(R"({{"code":1,"message":"m","user":{}}})", user));
    ExpectEveryFieldKept<QKProductsResult>(R"({"code":1,"message":"m","products":[{"productId":"p"}]})");
    ExpectEveryFieldKept<QKPaymentResult>(fmt::format(R"({{"code":1,"message":"m","order":{}}})", kOrder));
    ExpectEveryFieldKept<QKOrdersResult>(fmt::format(R"({{"code":1,"message":"m","orders":[{}]}})", kOrder));
    ExpectEveryFieldKept<QKGameReqResult>(R"({"code":1,"message":"m","requestId":"r","recipients":["a","b"]})");
    ExpectEveryFieldKept<QKFriendsResult>(R"({"code":1,"message":"m","friends":[{"openId":"o"}]})");
}

TEST(SdkRecordTest, ReadsLenientlyAndSkipsWhatDoesNotFit) {
    // Each entry tries one rule. The text "3" becomes the number 3 and the number 12 a text;
    // `other`, `clientid` and the null are skipped; FpId is accepted beside fpId and its value "b"
    // is the one kept; 5000000000 needs more than 32 bits; TWTR is read by name as 15 and 16 by
    // number; an array cannot fill gameParams.
    const auto result = ModelObject<QKPassportResult>(ParseJson(R"({"code":"3","message":12,"other":1,"user":{
        "clientid":"wrong case","fpId":"a","FpId":"b","sessionKey":null,"isNew":true,"createTime":5000000000,
        "twitter":{"type":"TWTR"},"siwa":{"type":16},"gameParams":[1]}})"));
    EXPECT_EQ(ToJSON(result), R"({"code":3,"message":"12","user":{"fpId":"b","createTime":5000000000,"isNew":true,)"
                              R"("twitter":{"type":15},"siwa":{"type":16}}})");
}

TEST_F(SdkTest, ArgumentsCrossTheBridgeInTheirWireForm) {
    Start();
    NativeArgs sent;
    // All four methods share one recorder that keeps just the latest call, so each expectation has
    // to follow its own call directly.
    for (const char* method : {"traceEvent", "localizedProducts", "sharePhoto", "showSurvey"}) {
        Bridge().Define(method, [&](const NativeArgs& args) { sent = args; });
    }
    // The event type crosses as its number and missing data as the text "null".
    sdk.TraceEvent(QKEventType::FB, "e", nullptr);
    EXPECT_EQ(sent, (NativeArgs{1, "e", "null"}));
    // This type sends the fixed event name ad_revenue and moves the caller's name into the data as
    // msg_type.
    sdk.TraceEvent(QKEventType::ISADJ, "e", nullptr);
    EXPECT_EQ(sent, (NativeArgs{3, "ad_revenue", R"({"msg_type":"e"})"}));
    sdk.LocalizedProducts({"a", "b"}, {});
    EXPECT_EQ(sent, (NativeArgs{R"(["a","b"])"}));
    // An untouched photo record still writes its dialogMode, and two further arguments follow the
    // JSON text.
    sdk.SharePhoto(QKSocialType::INS, {}, {});
    EXPECT_EQ(sent, (NativeArgs{17, R"({"dialogMode":0})", {}, 0}));
    // Missing data is an empty argument here, unlike the "null" text that TraceEvent sends.
    sdk.ShowSurvey("h", nullptr, {});
    EXPECT_EQ(sent, (NativeArgs{"h", {}}));
}

TEST_F(SdkTest, TheDesktopKnowsEveryOperationAndAnswersEachRequestLater) {
    Start();
    constexpr QKSocialType social = QKSocialType::FB;
    int answers = 0;
    // Takes any arguments, because the handlers below have different signatures.
    const auto count = [&](const auto&...) { ++answers; };
    // Serves the six account calls that follow, which take no handler themselves. With the ten
    // calls that are given `count` directly this makes the 16 answers expected below.
    sdk.AddPassportHandler(count);
    sdk.Login("device");
    sdk.Login(QKLoginType::SIWA);
    sdk.SwitchAccount(social, true);
    sdk.BindAccount(social, true);
    sdk.UpdateBindAccount(social);
    sdk.ResetAccount();
    sdk.LocalizedProducts({"gems"}, count);
    sdk.RegistNotifications(count);
    sdk.Invite(social, {}, count);
    sdk.ShareLink(social, {}, count);
    sdk.SharePhoto(social, {}, count);
    sdk.Request(social, {}, count);
    sdk.Friends(social, count);
    sdk.ShowWebView("url", false, "red", count);
    sdk.ShowSurvey("hash", nullptr, count);
    sdk.HasGranted(QKGrantType::Notification, count);

    // These take no handler and must add nothing to the count; the empty error log at the end
    // covers them.
    sdk.TraceCompleteTutorial();
    sdk.SetUserProperties({{"a", "b"}});
    sdk.SetSessionTimeout(1);
    sdk.Disconnect(social);
    sdk.ClearAllNotifications();
    sdk.CancelAllNotifications();
    sdk.SendLocalNotification({});
    sdk.ShowCommunity(social);
    sdk.StoreReview();
    sdk.ShowFAQs();
    // Queries give their value at once, without a frame in between.
    EXPECT_FALSE(sdk.IsBound(social) || sdk.IsConnected(social) || sdk.IsInstalled(social));
    EXPECT_TRUE(sdk.PushDeviceAttrs().is_null());
    EXPECT_EQ(sdk.BIAttrs()["client_uuid"], *sdk.OfflineUser().ClientId);
    // No handler may run inside the call that asked for it; answers come only once frames turn.
    EXPECT_EQ(answers, 0);
    app.Frames(2);
    EXPECT_EQ(answers, 16);
    EXPECT_EQ(LoggedEvents("help").at(0)["language"], "zh_CN");
    EXPECT_EQ(app.Errors(), "");
}

TEST_F(SdkTest, AnUnreadableResultIsAnUnknownErrorAndAnUnreadableFlagIsIgnored) {
    std::vector<std::string> answers;
    // A second request of the same kind takes over the handler, so "replaced" must never show up.
    sdk.Friends(QKSocialType::FB, [&](const QKResult&) { answers.push_back("replaced"); });
    sdk.Friends(QKSocialType::FB, [&](const QKResult& result) { answers.push_back(ToJSON(result)); });
    sdk.HasGranted(QKGrantType::Notification, [&](bool isGranted) { answers.push_back(isGranted ? "yes" : "no"); });
    // An array is not a result object, so the handler still gets called, with code 10005.
    Send("FriendsCallback", "[]");
    // Of the flags, "1" means granted and "2" means not, while "yes" reaches no handler at all.
    // The handler stays in place after its first answer.
    for (const char* text : {"1", "2", "yes"}) Send("HasGrantedCallback", text);
    EXPECT_THAT(answers, ElementsAre(R"({"code":10005,"message":"Unknown error"})", "yes", "no"));
    EXPECT_EQ(app.Logged(LogLevel::Warning, "wrong shape"), 1);
}

TEST_F(SdkTest, TheConfigurationIsReadAsTextAndDefaultsToDebug) {
    // appId and appId_debug differ so that the test shows which one is read: the debug one, turned
    // from the number 12 into text. BI is a string where a section is expected, which leaves its
    // url unset instead of failing.
    Bridge().DefineConstant("getConfigAttrs", R"({"RUM":{"appId":1,"appId_debug":12,"uid":true},"BI":"no section"})");
    EXPECT_EQ(QKSDKConfig::RUMAppId(), "12");
    EXPECT_TRUE(QKSDKConfig::RUMUID());
    EXPECT_FALSE(QKSDKConfig::BIUrl());
    // An app id without a token is not enough: the gap is logged once and no KPI goes out.
    Start();
    EXPECT_EQ(app.Logged(LogLevel::Info, "Missing RUMAppId or RUMToken"), 1);
    EXPECT_EQ(app.Logged(LogLevel::Info, "Missing init AIHelp SDK"), 1);
    EXPECT_THAT(LoggedKpis(), IsEmpty());
}

TEST_F(SdkTest, FocusChangesAreNetworkEventsUnderTheCommonAttributes) {
    Start();
    // app_id clashes with the SDK's own attribute on purpose. The SDK's value has to win, while
    // `extra`, which has no rival, passes through.
    Bridge().DefineConstant("getKPIAttrs", R"({"app_id":"native","extra":1})");
    Device::Facts().forcedReachability = Reachability::None;
    // Focus is lost first and then regained, so the second step is a real change. The event is
    // read after a frame has turned.
    for (const bool hasFocus : {false, true}) {
        app.App().SetFocus(hasFocus);
        app.Frames();
        const Json attrs = LoggedEvents("telemetry").back()["attrs"];
        EXPECT_EQ(attrs["point"], hasFocus ? "fg" : "bg");
        EXPECT_EQ(attrs["status"], "0");
        EXPECT_EQ(attrs["app_id"], "mergeyard");
        EXPECT_EQ(attrs["extra"], 1);
    }
}

TEST_F(SdkTest, OnlyLoginsResetsAndSwitchesTouchTheTelemetryAndOnlyAPaidOrderIsAPayment) {
    Start();
    // Lets the events of the start go out before the KPIs are counted.
    app.Frames(2);
    std::vector<std::string> heard;
    sdk.AddPassportHandler([&](QKPassportHandlerType type, const QKPassportResult& result) {
        heard.push_back(fmt::format("{} {}", EnumName(type), result.Code));
    });
    sdk.AddPaymentHandler([&](QKPaymentHandlerType type, const QKPaymentResult& result) {
        heard.push_back(fmt::format("{} {}", EnumName(type), result.Code));
    });
    // Returns the KPIs logged since the previous call: exchange yields the old count as the
    // starting point and stores the new one. With 3 seen and 5 logged it returns the last two, and
    // the next call begins at 5.
    auto kpisFrom = [&, seen = LoggedKpis().size()]() mutable {
        app.Frames();
        const std::vector<std::string> all = LoggedKpis();
        return std::vector(all.begin() + static_cast<std::ptrdiff_t>(std::exchange(seen, all.size())), all.end());
    };
    const auto passport = [](const char* type, int code, const char* clientId) {
        return fmt::format(R"({{"type":"{}","result":{{"code":{},"user":{{"clientId":"{}","isNew":true}}}}}})", type,
                           code, clientId);
    };

    // A successful bind reaches the handlers but logs no KPI and leaves the client id in RUM
    // alone.
    Send("PassportCallback", passport("Bind", 0, "bound"));
    EXPECT_THAT(kpisFrom(), IsEmpty());
    // The type may be a number in text form: "0" is heard as Login. The isNew flag adds new_user
    // after login.
    Send("PassportCallback", passport("0", 0, "fresh"));
    EXPECT_THAT(kpisFrom(), ElementsAre("login", "new_user"));
    // Code 7 means no KPI, yet the client id of a switch is passed to RUM even then, as the count
    // for "refused" below shows.
    Send("PassportCallback", passport("Switch", 7, "refused"));
    EXPECT_THAT(kpisFrom(), IsEmpty());
    EXPECT_EQ(app.Logged(LogLevel::Info, "Set ClientId to RUM : bound"), 0);
    EXPECT_EQ(app.Logged(LogLevel::Info, "Set ClientId to RUM : fresh"), 1);
    EXPECT_EQ(app.Logged(LogLevel::Info, "Set ClientId to RUM : refused"), 1);

    const auto payment = [](const char* type, int code, int order) {
        return fmt::format(R"({{"type":"{}","result":{{"code":{},"message":"m","order":{{"orderId":"o{}",)"
                           R"("productId":"elsewhere"}}}}}})",
                           type, code, order);
    };
    // Both conditions are tried apart: a restore with code 0 and a payment with code 3 log
    // nothing; only Pay with code 0 does. The product id was never asked for in this test, and the
    // payment counts all the same.
    Send("PaymentCallback", payment("Restore", 0, 1));
    EXPECT_THAT(kpisFrom(), IsEmpty());
    Send("PaymentCallback", payment("Pay", 3, 2));
    EXPECT_THAT(kpisFrom(), IsEmpty());
    Send("PaymentCallback", payment("Pay", 0, 3));
    EXPECT_THAT(kpisFrom(), ElementsAre("payment"));
    // Handlers hear every callback in order, including those that leave no trace in the telemetry.
    EXPECT_THAT(heard, ElementsAre("Bind 0", "Login 0", "Switch 7", "Restore 0", "Pay 3", "Pay 0"));
    EXPECT_EQ(app.Errors(), "");
}

}  // namespace
}  // namespace yard
