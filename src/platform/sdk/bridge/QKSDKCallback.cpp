#include "platform/sdk/bridge/QKSDKCallback.h"

#include "core/access/SingletonMono.h"
#include "core/helpers/StringEx.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "platform/sdk/QKInternal.h"
#include "platform/sdk/QKSDKConfig.h"
#include "platform/sdk/records/Dictionary_QKKVObject.h"
#include "platform/sdk/reporting/QKEventHelper.h"
#include "platform/sdk/reporting/QKRUMHelper.h"

namespace yard {
namespace {

using QKUtils::Member;
using QKUtils::ReadObject;

// Both take a copy, because a handler may fill the slot that it is called from.

template <class... Args>
void Tell(std::function<void(Args...)> handler, const auto&... answer) {
    if (handler) handler(answer...);
}

template <class Handler>
void Tell(std::vector<Handler> chain, const auto&... answer) {
    for (const Handler& handler : chain) Tell(handler, answer...);
}

/// A blank record would read as a success, so a result that does not state its code is an unknown error.
template <class Result>
Result ReadResult(const Json& dict) {
    const Json& code = Member(dict, dict.contains("code") ? "code" : "Code");
    return qk_detail::Read<int>(code) ? ModelObject<Result>(dict) : Result{QKResult::Unknown()};
}

/// The "type" of a {"type", "result"} text; nothing when either is missing or the type names no member.
template <class Type>
std::optional<Type> ReadHandlerType(const Json& answer) {
    const auto type = QKUtils::ConvertObject<std::optional<Type>>(Member(answer, "type"));
    const bool isWhole = type && boost::describe::enum_to_string(*type, nullptr) && answer.contains("result");
    return isWhole ? type : std::nullopt;
}

void NoteLogin(const QKPassportResult& result) {
    if (!result.User) return;
    const std::string clientId = result.User->ClientId.value_or("");
    if (!QKSDKConfig::RUMUID()) QKRUMHelper::Instance().SetClientId(clientId);
    QKUtils::InvokeStatic("com.orvane.sdk.QKInternalAds", "SetClientId", {clientId});
    if (result.Code != QKCode::Success) return;
    QKEventHelper::TraceLogin();
    if (result.User->IsNew) QKEventHelper::TraceNewUser();
}

// The callback methods. Each answers whether its text had the right shape.

bool PassportCallback(const std::string& text) {
    const Json answer = ReadObject(text);
    const auto type = ReadHandlerType<QKPassportHandlerType>(answer);
    if (!type) return false;
    const auto result = ReadResult<QKPassportResult>(Member(answer, "result"));
    if (type != QKPassportHandlerType::Bind) NoteLogin(result);
    Tell(QKSDKCallback::Slots().PassportHandler, *type, result);
    return true;
}

bool PaymentCallback(const std::string& text) {
    const Json answer = ReadObject(text);
    const auto type = ReadHandlerType<QKPaymentHandlerType>(answer);
    if (!type) return false;
    const auto result = ReadResult<QKPaymentResult>(Member(answer, "result"));
    const bool isPaid = result.Code == QKCode::Success && result.Order;
    if (isPaid) QKInternal::Finish(result.Order->OrderId);
    Tell(QKSDKCallback::Slots().PaymentHandler, *type, result);
    if (isPaid && type == QKPaymentHandlerType::Pay) QKEventHelper::TracePayment(*result.Order);
    return true;
}

bool RUMCallback(const std::string& text) {
    const Json event = ReadObject(text);
    const QKText name = QKUtils::TextOf(Member(event, "ev"));
    if (!name || !event.contains("attrs")) return false;
    QKEventHelper::TraceKPIEvent(*name, Member(event, "attrs"));
    return true;
}

bool PurchasedCallback(const std::string& text) {
    const Json order = ReadObject(text);
    if (order.is_null()) return false;
    QKEventHelper::TracePurchased(ModelObject<QKOrder>(order));
    return true;
}

bool StoreCallback(const std::string& text) {
    QKUtils::InvokeStatic("com.orvane.sdk.QKISHelper", "StoreCallback", {text});
    return true;
}

template <class Result, QKHandler<Result> QKCallbackSlots::*slot>
bool ResultCallback(const std::string& text) {
    Tell(QKSDKCallback::Slots().*slot, ReadResult<Result>(ReadObject(text)));
    return true;
}

template <QKHandlerChain<std::string> QKCallbackSlots::*slot>
bool TextCallback(const std::string& text) {
    Tell(QKSDKCallback::Slots().*slot, text);
    return true;
}

template <QKHandler<bool> QKCallbackSlots::*slot>
bool FlagCallback(const std::string& text) {
    const auto flag = StringEx::ParseInt(text);
    if (flag) Tell(QKSDKCallback::Slots().*slot, *flag == 1);
    return flag.has_value();
}

struct CallbackMethod {
    std::string_view name;
    bool (*receive)(const std::string& text);
};

constexpr CallbackMethod kMethods[] = {
    {"PassportCallback", PassportCallback},
    {"ProductsCallback", ResultCallback<QKProductsResult, &QKCallbackSlots::ProductsHandler>},
    {"PaymentCallback", PaymentCallback},
    {"HistoryOrdersCallback", ResultCallback<QKOrdersResult, &QKCallbackSlots::HistoryOrdersHandler>},
    {"RUMCallback", RUMCallback},
    {"PurchasedCallback", PurchasedCallback},
    {"PushDeviceTokenCallback", TextCallback<&QKCallbackSlots::PushDeviceTokenHandler>},
    {"RecvNotificationCallback", TextCallback<&QKCallbackSlots::RecvNotificationHandler>},
    {"RegistNotificationsCallback", FlagCallback<&QKCallbackSlots::RegistNotificationsHandler>},
    {"InviteCallback", ResultCallback<QKGameReqResult, &QKCallbackSlots::InviteHandler>},
    {"ShareLinkCallback", ResultCallback<QKResult, &QKCallbackSlots::ShareLinkHandler>},
    {"SharePhotoCallback", ResultCallback<QKResult, &QKCallbackSlots::SharePhotoHandler>},
    {"RequestCallback", ResultCallback<QKGameReqResult, &QKCallbackSlots::RequestHandler>},
    {"FriendsCallback", ResultCallback<QKFriendsResult, &QKCallbackSlots::FriendsHandler>},
    {"DeepLinkCallback", TextCallback<&QKCallbackSlots::DeepLinkHandler>},
    {"WebViewCallback", ResultCallback<QKResult, &QKCallbackSlots::WebViewHandler>},
    {"SurveyCallback", ResultCallback<QKResult, &QKCallbackSlots::SurveyHandler>},
    {"HasGrantedCallback", FlagCallback<&QKCallbackSlots::HasGrantedHandler>},
    {"StoreCallback", StoreCallback},
};

}  // namespace

void QKSDKCallback::AddComponentIfNotFound() {
    using Slot = InstanceGetter<QKSDKCallback>;
    if (Slot::instance() || Application::Current().IsQuitting()) return;
    if (auto* placed = FindComponent<QKSDKCallback>()) return Slot::setInstance(placed);
    PersistentComponent<QKSDKCallback>(kObjectName);
}

std::vector<std::string_view> QKSDKCallback::MethodNames() {
    std::vector<std::string_view> names;
    for (const CallbackMethod& method : kMethods) names.push_back(method.name);
    return names;
}

void QKSDKCallback::OnNativeMessage(std::string_view method, const std::string& text) {
    const auto* found = std::ranges::find(kMethods, method, &CallbackMethod::name);
    if (found == std::end(kMethods)) return Log::Warning("the SDK has no callback named {}", method);
    // The text itself stays out of the log: it may hold a session key.
    if (!found->receive(text)) Log::Warning("{} ignores a text of the wrong shape ({} bytes)", method, text.size());
}

void QKSDKCallback::OnWake() {
    Object().KeepAcrossScenes();
}

void QKSDKCallback::OnAppFocus(bool hasFocus) {
    QKEventHelper::TraceNetwork(hasFocus ? "fg" : "bg");
}

void QKSDKCallback::OnAppQuit() {
    QKRUMHelper::Instance().Destroy();
}

}  // namespace yard
