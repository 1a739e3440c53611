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

template <class Result, QKHandler<Result> QKCallbackSlots::*slot>
bool TellResult(const std::string& text) {
    Tell(QKSDKCallback::Slots().*slot, ReadResult<Result>(ReadObject(text)));
    return true;
}

template <QKHandlerChain<std::string> QKCallbackSlots::*slot>
bool TellText(const std::string& text) {
    Tell(QKSDKCallback::Slots().*slot, text);
    return true;
}

template <QKHandler<bool> QKCallbackSlots::*slot>
bool TellFlag(const std::string& text) {
    const auto flag = StringEx::ParseInt(text);
    if (flag) Tell(QKSDKCallback::Slots().*slot, *flag == 1);
    return flag.has_value();
}

struct CallbackMethod {
    std::string_view name;
    bool (QKSDKCallback::*receive)(const std::string& text);
};

constexpr CallbackMethod kMethods[] = {
    {"PassportCallback", &QKSDKCallback::PassportCallback},
    {"ProductsCallback", &QKSDKCallback::ProductsCallback},
    {"PaymentCallback", &QKSDKCallback::PaymentCallback},
    {"HistoryOrdersCallback", &QKSDKCallback::HistoryOrdersCallback},
    {"RUMCallback", &QKSDKCallback::RUMCallback},
    {"PurchasedCallback", &QKSDKCallback::PurchasedCallback},
    {"PushDeviceTokenCallback", &QKSDKCallback::PushDeviceTokenCallback},
    {"RecvNotificationCallback", &QKSDKCallback::RecvNotificationCallback},
    {"RegistNotificationsCallback", &QKSDKCallback::RegistNotificationsCallback},
    {"InviteCallback", &QKSDKCallback::InviteCallback},
    {"ShareLinkCallback", &QKSDKCallback::ShareLinkCallback},
    {"SharePhotoCallback", &QKSDKCallback::SharePhotoCallback},
    {"RequestCallback", &QKSDKCallback::RequestCallback},
    {"FriendsCallback", &QKSDKCallback::FriendsCallback},
    {"DeepLinkCallback", &QKSDKCallback::DeepLinkCallback},
    {"WebViewCallback", &QKSDKCallback::WebViewCallback},
    {"SurveyCallback", &QKSDKCallback::SurveyCallback},
    {"HasGrantedCallback", &QKSDKCallback::HasGrantedCallback},
    {"StoreCallback", &QKSDKCallback::StoreCallback},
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
    if (!(this->*found->receive)(text))
        Log::Warning("{} ignores a text of the wrong shape ({} bytes)", method, text.size());
}

bool QKSDKCallback::PassportCallback(const std::string& text) {
    const Json answer = ReadObject(text);
    const auto type = ReadHandlerType<QKPassportHandlerType>(answer);
    if (!type) return false;
    const auto result = ReadResult<QKPassportResult>(Member(answer, "result"));
    if (type != QKPassportHandlerType::Bind) NoteLogin(result);
    Tell(Slots().PassportHandler, *type, result);
    return true;
}

bool QKSDKCallback::ProductsCallback(const std::string& text) {
    return TellResult<QKProductsResult, &QKCallbackSlots::ProductsHandler>(text);
}

bool QKSDKCallback::PaymentCallback(const std::string& text) {
    const Json answer = ReadObject(text);
    const auto type = ReadHandlerType<QKPaymentHandlerType>(answer);
    if (!type) return false;
    const auto result = ReadResult<QKPaymentResult>(Member(answer, "result"));
    const bool isPaid = result.Code == QKCode::Success && result.Order;
    if (isPaid) QKInternal::Finish(result.Order->OrderId);
    Tell(Slots().PaymentHandler, *type, result);
    if (isPaid && type == QKPaymentHandlerType::Pay) QKEventHelper::TracePayment(*result.Order);
    return true;
}

bool QKSDKCallback::HistoryOrdersCallback(const std::string& text) {
    return TellResult<QKOrdersResult, &QKCallbackSlots::HistoryOrdersHandler>(text);
}

bool QKSDKCallback::RUMCallback(const std::string& text) {
    const Json event = ReadObject(text);
    const QKText name = QKUtils::TextOf(Member(event, "ev"));
    if (!name || !event.contains("attrs")) return false;
    QKEventHelper::TraceKPIEvent(*name, Member(event, "attrs"));
    return true;
}

bool QKSDKCallback::PurchasedCallback(const std::string& text) {
    const Json order = ReadObject(text);
    if (order.is_null()) return false;
    QKEventHelper::TracePurchased(ModelObject<QKOrder>(order));
    return true;
}

bool QKSDKCallback::PushDeviceTokenCallback(const std::string& text) {
    return TellText<&QKCallbackSlots::PushDeviceTokenHandler>(text);
}

bool QKSDKCallback::RecvNotificationCallback(const std::string& text) {
    return TellText<&QKCallbackSlots::RecvNotificationHandler>(text);
}

bool QKSDKCallback::RegistNotificationsCallback(const std::string& text) {
    return TellFlag<&QKCallbackSlots::RegistNotificationsHandler>(text);
}

bool QKSDKCallback::InviteCallback(const std::string& text) {
    return TellResult<QKGameReqResult, &QKCallbackSlots::InviteHandler>(text);
}

bool QKSDKCallback::ShareLinkCallback(const std::string& text) {
    return TellResult<QKResult, &QKCallbackSlots::ShareLinkHandler>(text);
}

bool QKSDKCallback::SharePhotoCallback(const std::string& text) {
    return TellResult<QKResult, &QKCallbackSlots::SharePhotoHandler>(text);
}

bool QKSDKCallback::RequestCallback(const std::string& text) {
    return TellResult<QKGameReqResult, &QKCallbackSlots::RequestHandler>(text);
}

bool QKSDKCallback::FriendsCallback(const std::string& text) {
    return TellResult<QKFriendsResult, &QKCallbackSlots::FriendsHandler>(text);
}

bool QKSDKCallback::DeepLinkCallback(const std::string& text) {
    return TellText<&QKCallbackSlots::DeepLinkHandler>(text);
}

bool QKSDKCallback::WebViewCallback(const std::string& text) {
    return TellResult<QKResult, &QKCallbackSlots::WebViewHandler>(text);
}

bool QKSDKCallback::SurveyCallback(const std::string& text) {
    return TellResult<QKResult, &QKCallbackSlots::SurveyHandler>(text);
}

bool QKSDKCallback::HasGrantedCallback(const std::string& text) {
    return TellFlag<&QKCallbackSlots::HasGrantedHandler>(text);
}

bool QKSDKCallback::StoreCallback(const std::string& text) {
    QKUtils::InvokeStatic("com.orvane.sdk.QKISHelper", "StoreCallback", {text});
    return true;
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
