/*
 * Answers the SDK's calls by method name. The constructor fills the table of methods: constants
 * for plain queries, lambdas for login, payment and reporting, and refusals for what a desktop
 * lacks. Results that the SDK expects through a callback are sent as text to its callback object.
 * Passport, product and order answers wait for the next frame, a payment is answered when the
 * store calls back, and reporting calls go only to the event log.
 */
#include "desktop/DesktopBridge.h"

#include "desktop/DesktopStore.h"
#include "desktop/EventLog.h"
#include "desktop/GuestAccount.h"
#include "engine/system/Device.h"
#include "platform/sdk/QKVersion.h"
#include "platform/sdk/bridge/QKSDKCallback.h"
#include "platform/sdk/records/Dictionary_QKKVObject.h"

namespace yard {
namespace {

/// Switches telemetry and the help centre on. None of it is a secret, and it names no endpoint to post to.
constexpr char kConfiguration[] = R"({
    "Orvane": {"gameId": "mergeyard", "debug": false},
    "RUM": {"appId": 1, "token": "local", "url": "events.jsonl"},
    "AIHelp": {"appId": "local"},
    "Adjust": {"iaa_is": "ad_revenue"}
})";

// Throws if the argument is missing or is not a string. Where another type may turn up, the
// methods below use `get_if` instead.
const std::string& TextArg(const NativeArgs& args, std::size_t index) {
    return std::get<std::string>(args.at(index));
}

QKResult Unavailable() {
    return {{}, QKCode::Editor_Disable, "Not available on the desktop"};
}

// Puts the handler's type beside the result, so that one callback can serve several kinds of
// answer: `PassportCallback` gets Login, Reset, Switch and Bind alike, told apart by this number.
template <class Type, class Result>
std::string TypedAnswer(Type type, const Result& result) {
    return JsonText({{"type", static_cast<int>(type)}, {"result", KeyValues(result)}});
}

void Answer(std::string_view callback, const std::string& text) {
    Native::SendMessage(QKSDKCallback::kObjectName, callback, text);
}

}  // namespace

DesktopBridge::DesktopBridge() {
    _DefineQueries();
    _DefinePassport();
    _DefinePayment();
    _DefineReporting();
    _DefineUnavailable();
}

void DesktopBridge::_DefineQueries() {
    // The values in this group are worked out now, while the bridge is being constructed, and not
    // when a caller asks for them.
    DefineConstant("getSDKVersion", QKVersion::QKSDK);
    DefineConstant("getAppVersion", Device::AppVersion());
    DefineConstant("getDeviceId", Device::Facts().uniqueId);
    DefineConstant("getConfigAttrs", kConfiguration);
    DefineConstant("getKPIAttrs", JsonText({{"os", "linux"}, {"app_version", Device::AppVersion()}}));
}

void DesktopBridge::_DefinePassport() {
    using enum QKPassportHandlerType;
    Define("getCurrentClientId", [](const NativeArgs&) { return GuestAccount::Id(); });
    // A user without an id is answered with empty text, not with an error.
    Define("getCurrentUserId", [](const NativeArgs&) { return GuestAccount::User().FpId.value_or(""); });
    Define("getOfflineUser", [](const NativeArgs&) { return ToJSON(GuestAccount::User()); });
    Define("login", [this](const NativeArgs& args) {
        const int* type = std::get_if<int>(&args.at(0));
        // Only a number above Guest's is refused. Guest itself, a lower number or an argument that
        // is not an int at all goes on to the guest login.
        if (type && *type > static_cast<int>(QKLoginType::Guest)) return _AnswerPassport(Login, {Unavailable()});
        // Made as it is announced, so that a run that ends before then still leaves the next one a new user.
        CallAfter(*this, NextFrame(), [] {
            Answer("PassportCallback",
                   TypedAnswer(Login, QKPassportResult{QKResult::Success(), GuestAccount::LogIn()}));
        });
    });
    Define("resetAccount", [this](const NativeArgs&) {
        GuestAccount::Forget();
        // Unlike in `login`, the new user is made at once, and only the announcement waits for the
        // next frame. The old account has to be forgotten before that.
        _AnswerPassport(Reset, {QKResult::Success(), GuestAccount::LogIn()});
    });
    Define("switchAccount", [this](const NativeArgs&) { _AnswerPassport(Switch, {Unavailable()}); });
    for (const char* method : {"bindAccount", "updateBind"}) {
        Define(method, [this](const NativeArgs&) { _AnswerPassport(Bind, {Unavailable()}); });
    }
}

void DesktopBridge::_DefinePayment() {
    Define("localizedProducts", [this](const NativeArgs& args) {
        const auto productIds = FromJsonText<std::vector<std::string>>(TextArg(args, 0));
        // The list can be shorter than the request: of three ids with one unknown to the
        // catalogue, two products come back, and the result is still a success.
        _AnswerLater("ProductsCallback",
                     ToJSON(QKProductsResult{QKResult::Success(), DesktopStore::Products(productIds)}));
    });
    Define("historyOrders", [this](const NativeArgs& args) {
        const bool isConsumable = std::get<int>(args.at(0)) == static_cast<int>(QKOrderType::Consumable);
        // Every stored order is reported as consumable. Any other order type gets a success with
        // an empty list, not a refusal.
        const auto orders = isConsumable ? DesktopStore::Orders() : std::vector<QKOrder>();
        _AnswerLater("HistoryOrdersCallback", ToJSON(QKOrdersResult{QKResult::Success(), orders}));
    });
    Define("pay", [](const NativeArgs& args) {
        const auto product = ModelObject<QKProduct>(ParseJson(TextArg(args, 0)));
        // This does not go through `_AnswerLater`, because the store picks the moment: after the
        // sheet has closed, or on the next frame when the product is unknown. The handler captures
        // nothing, so it does not depend on the bridge.
        DesktopStore::Offer(product, [](const QKPaymentResult& result) {
            Answer("PaymentCallback", TypedAnswer(QKPaymentHandlerType::Pay, result));
        });
    });
}

void DesktopBridge::_DefineReporting() {
    Define("traceEvent", [](const NativeArgs& args) {
        // A name that is not a string is logged as an empty one. The channel and the parameters
        // get no such leeway: a wrong type there throws.
        const auto* name = std::get_if<std::string>(&args.at(1));
        const Json details = {{"channel", std::get<int>(args.at(0))}, {"params", ParseJson(TextArg(args, 2))}};
        Service<EventLog>().Append("analytics", name ? *name : "", details);
    });
    Define("traceCompleteTutorial",
           [](const NativeArgs&) { Service<EventLog>().Append("analytics", "completeTutorial", Json::object()); });
    Define("setUserProperties", [](const NativeArgs& args) {
        Service<EventLog>().Append("analytics", "userProperties", {{"params", ParseJson(TextArg(args, 0))}});
    });
    Define("recordException", [](const NativeArgs& args) {
        EventLog& log = Service<EventLog>();
        log.Append("crash", TextArg(args, 0), {{"reason", TextArg(args, 1)}, {"frames", ParseJson(TextArg(args, 2))}});
        log.Flush();  // the frame may never end
    });
}

void DesktopBridge::_DefineUnavailable() {
    for (const char* method : {"initNativeSDK", "setGameInfo", "enterGame", "disconnect", "setSessionTimeoutDuration",
                               "clearAllNotifications", "cancelAllNotifications", "displayLocalNotification",
                               "getPushDeviceTokenMessage", "showCommunity", "storeReview"}) {
        // The method exists, so a call by name finds it, but it has no effect and no callback
        // follows.
        DefineConstant(method);
    }
    for (const char* method : {"isBound", "isConnected", "isPackageInstalled"}) DefineConstant(method, false);

    const auto refuse = [this](const char* method, const char* callback, const std::string& text) {
        // `text` is copied into the lambda, which runs long after this function has returned. The
        // method and callback names are kept as bare pointers, so pass only string literals for
        // them.
        Define(method, [=, this](const NativeArgs&) { _AnswerLater(callback, text); });
    };
    const std::string unavailable = ToJSON(Unavailable());
    refuse("invite", "InviteCallback", unavailable);
    refuse("shareLink", "ShareLinkCallback", unavailable);
    refuse("sharePhoto", "SharePhotoCallback", unavailable);
    refuse("request", "RequestCallback", unavailable);
    refuse("friends", "FriendsCallback", unavailable);
    refuse("showWebView", "WebViewCallback", unavailable);
    refuse("showSurvey", "SurveyCallback", unavailable);
    // These two callbacks are sent a bare 0 where the ones above get a result object.
    refuse("openNotificationSetting", "RegistNotificationsCallback", "0");
    refuse("hasGranted", "HasGrantedCallback", "0");
}

void DesktopBridge::_AnswerPassport(QKPassportHandlerType type, const QKPassportResult& result) {
    _AnswerLater("PassportCallback", TypedAnswer(type, result));
}

// Both strings are taken by value and moved into the lambda, so they last until the next frame
// whatever the caller does with its own.
void DesktopBridge::_AnswerLater(std::string callback, std::string text) {
    CallAfter(*this, NextFrame(), [callback = std::move(callback), text = std::move(text)] { Answer(callback, text); });
}

}  // namespace yard
