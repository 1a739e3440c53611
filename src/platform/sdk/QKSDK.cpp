/*
 * Forwards the public operations to the platform, turning records into JSON texts on the way out
 * and JSON texts into values on the way back. Requests with a later answer store their handler in
 * the shared `QKCallbackSlots` first and call the platform second. Added handlers pile up in
 * lists, while a handler given with a request takes the single slot of its kind. A few operations
 * go to `QKECHelper`, `QKRUMHelper` or `QKEventHelper` instead of the platform, or to both.
 */
#include "platform/sdk/QKSDK.h"

#include "platform/sdk/QKECHelper.h"
#include "platform/sdk/QKInternal.h"
#include "platform/sdk/bridge/QKBaseInterface.h"
#include "platform/sdk/bridge/QKSDKCallback.h"
#include "platform/sdk/records/Dictionary_QKKVObject.h"
#include "platform/sdk/reporting/QKEventHelper.h"
#include "platform/sdk/reporting/QKRUMHelper.h"

namespace yard {
namespace {

using QKInternal::Impl;

// Makes sure the receiver exists before a handler is stored, so handlers may be added before
// `Init` or any other call.
QKCallbackSlots& Slots() {
    QKSDKCallback::AddComponentIfNotFound();
    return QKSDKCallback::Slots();
}

}  // namespace

void QKSDK::Init() {
    QKInternal::Init();
}

void QKSDK::SetGameInfo(const QKGame& game) {
    Impl().SetGameInfo(ToJSON(game));
    // `QKECHelper` keeps its own language setting, so it is told separately from the platform. A
    // game without a language sets an empty one.
    QKECHelper::SetLanguage(game.Language.value_or(""));
}

QKText QKSDK::Version() {
    return QKInternal::Version();
}

// The name is a plain string here, so it reaches `QKInternal` as a present text even when it is
// empty.
void QKSDK_Event::TraceEvent(QKEventType type, const std::string& eventName, const Json& payload) {
    QKInternal::TraceEvent(type, eventName, payload);
}

void QKSDK_Event::TraceCompleteTutorial() {
    Impl().TraceCompleteTutorial();
}

void QKSDK_Event::SetUserProperties(const std::map<std::string, std::string>& properties) {
    Impl().SetUserProperties(JsonText(properties));
}

void QKSDK_Event::SetSessionTimeout(std::int64_t interval) {
    Impl().SetSessionTimeout(interval);
}

void QKSDK_Event::SetTracerUserId(const std::string& userId) {
    // Goes to the telemetry helper alone; the platform is not told.
    QKRUMHelper::Instance().SetUserId(userId);
}

void QKSDK_Event::TraceRTBIEvent(const std::string& tag, bool gzip, const Json& payload, QKHandler<QKResult> handler) {
    // The handler travels with the event to `QKEventHelper` and takes no slot, so this call
    // replaces no earlier handler.
    QKEventHelper::TraceRTBIEvent(tag, gzip, payload, std::move(handler));
}

// Lays the identity values over the platform's KPI object, so they win over equal keys. An unknown
// version or device id is then turned from an empty text into null, while the other three identity
// values stay texts. With no native side the KPI part is null, "sdk_version" is "0.0.0" and
// "device_id" is null.
Json QKSDK_Event::BIAttrs() {
    Json attrs = QKInternal::KPIAttrs();
    QKInternal::SetIdentityAttrs(attrs);
    if (!QKInternal::Version()) attrs["sdk_version"] = nullptr;
    if (!QKInternal::DeviceId()) attrs["device_id"] = nullptr;
    return attrs;
}

// Appends without looking for duplicates, so the same handler added twice takes two places in the
// list.
void QKSDK_Passport::AddPassportHandler(QKHandler<QKPassportHandlerType, QKPassportResult> handler) {
    Slots().PassportHandler.push_back(std::move(handler));
}

void QKSDK_Passport::Login(QKLoginType type) {
    Impl().Login(type);
}

// An overload by argument type: a text is taken as a device id, a `QKLoginType` as the way to log
// in.
void QKSDK_Passport::Login(const std::string& deviceId) {
    Impl().Login(deviceId);
}

void QKSDK_Passport::ResetAccount() {
    Impl().ResetAccount();
}

void QKSDK_Passport::ResetAccount(const std::string& clientId) {
    Impl().ResetAccount(clientId);
}

void QKSDK_Passport::SwitchAccount(QKSocialType type, bool silent) {
    Impl().SwitchAccount(type, silent);
}

void QKSDK_Passport::BindAccount(QKSocialType type, bool silent) {
    Impl().BindAccount(type, silent);
}

void QKSDK_Passport::UpdateBindAccount(QKSocialType type) {
    Impl().UpdateBindAccount(type);
}

// The platform gets the player as JSON text, and `QKECHelper` gets the record itself afterwards.
void QKSDK_Passport::EnterGame(const QKPlayer& player) {
    Impl().EnterGame(ToJSON(player));
    QKECHelper::SetPlayer(player);
}

QKUser QKSDK_Passport::OfflineUser() {
    // A missing or malformed text reaches `ModelObject` as a null value, since `ReadObject` does
    // not throw on bad JSON.
    return ModelObject<QKUser>(QKUtils::ReadObject(Impl().OfflineUser()));
}

// Answered at once by the platform and not through a slot; false where there is no native side.
bool QKSDK_Passport::IsBound(QKSocialType type) {
    return Impl().IsBound(type);
}

bool QKSDK_Passport::IsConnected(QKSocialType type) {
    return Impl().IsConnected(type);
}

void QKSDK_Passport::Disconnect(QKSocialType type) {
    Impl().Disconnect(type);
}

void QKSDK_Payment::LocalizedProducts(const std::vector<std::string>& productIds, QKHandler<QKProductsResult> handler) {
    // Stored before the request leaves, so the answer finds this handler and not the one of the
    // request before. The other requests that take a handler keep the same order.
    Slots().ProductsHandler = std::move(handler);
    Impl().LocalizedProducts(JsonText(productIds));
}

void QKSDK_Payment::AddPaymentHandler(QKHandler<QKPaymentHandlerType, QKPaymentResult> handler) {
    Slots().PaymentHandler.push_back(std::move(handler));
}

// Takes no handler, so whoever wants the outcome has to be registered through `AddPaymentHandler`
// beforehand.
void QKSDK_Payment::Pay(const QKProduct& product) {
    Impl().Pay(ToJSON(product));
}

void QKSDK_Payment::Restore() {
    Impl().Restore();
}

void QKSDK_Payment::HistoryOrders(QKOrderType type, QKHandler<QKOrdersResult> handler) {
    Slots().HistoryOrdersHandler = std::move(handler);
    Impl().HistoryOrders(type);
}

void QKSDK_Push::AddPushDeviceTokenHandler(QKHandler<std::string> handler) {
    Slots().PushDeviceTokenHandler.push_back(std::move(handler));
    // The platform is told at every added handler, not just the first, and after the handler is in
    // the list.
    Impl().AddPushDeviceTokenHandler();
}

void QKSDK_Push::AddRecvNotificationHandler(QKHandler<std::string> handler) {
    Slots().RecvNotificationHandler.push_back(std::move(handler));
    Impl().AddRecvNotificationHandler();
}

void QKSDK_Push::RegistNotifications(QKHandler<bool> handler) {
    Slots().RegistNotificationsHandler = std::move(handler);
    Impl().RegistNotifications();
}

void QKSDK_Push::ClearAllNotifications() {
    Impl().ClearAllNotifications();
}

void QKSDK_Push::CancelAllNotifications() {
    Impl().CancelAllNotifications();
}

void QKSDK_Push::SendLocalNotification(const QKNotification& notification) {
    Impl().SendLocalNotification(ToJSON(notification));
}

Json QKSDK_Push::PushDeviceAttrs() {
    // Null when the platform has no attributes or its text is not a JSON object.
    return QKUtils::ReadObject(Impl().PushDeviceAttrs());
}

void QKSDK_Social::Invite(QKSocialType type, const QKInviteContent& content, QKHandler<QKGameReqResult> handler) {
    Slots().InviteHandler = std::move(handler);
    Impl().Invite(type, ToJSON(content));
}

void QKSDK_Social::ShareLink(QKSocialType type, const QKLinkContent& content, QKHandler<QKResult> handler) {
    Slots().ShareLinkHandler = std::move(handler);
    Impl().ShareLink(type, ToJSON(content));
}

void QKSDK_Social::SharePhoto(QKSocialType type, const QKPhotoContent& content, QKHandler<QKResult> handler) {
    Slots().SharePhotoHandler = std::move(handler);
    // The image bytes travel beside the JSON text with their count as an `int`. Without an image
    // the count is 0 and the empty optional is passed on.
    const int length = content.ImageData ? static_cast<int>(content.ImageData->size()) : 0;
    Impl().SharePhoto(type, ToJSON(content), content.ImageData, length);
}

void QKSDK_Social::Request(QKSocialType type, const QKRequestContent& content, QKHandler<QKGameReqResult> handler) {
    Slots().RequestHandler = std::move(handler);
    Impl().Request(type, ToJSON(content));
}

void QKSDK_Social::Friends(QKSocialType type, QKHandler<QKFriendsResult> handler) {
    Slots().FriendsHandler = std::move(handler);
    Impl().Friends(type);
}

void QKSDK_Social::ShowCommunity(QKSocialType type) {
    Impl().ShowCommunity(type);
}

bool QKSDK_Social::IsInstalled(QKSocialType type) {
    return Impl().IsInstalled(type);
}

void QKSDK_Utils::AddDeepLinkHandler(QKHandler<std::string> handler) {
    // A list and not a single slot, so several parts of the game can listen for links side by
    // side.
    Slots().DeepLinkHandler.push_back(std::move(handler));
    Impl().AddDeepLinkHandler();
}

void QKSDK_Utils::StoreReview() {
    Impl().StoreReview();
}

void QKSDK_Utils::ShowWebView(const std::string& url, bool hidden, const std::string& color,
                              QKHandler<QKResult> handler) {
    Slots().WebViewHandler = std::move(handler);
    Impl().ShowWebView(url, hidden, color);
}

void QKSDK_Utils::ShowFAQs() {
    // Handled by `QKECHelper`, without a call to the platform here.
    QKECHelper::ShowFAQs();
}

void QKSDK_Utils::ShowSurvey(const std::string& hash, const Json& payload, QKHandler<QKResult> handler) {
    Slots().SurveyHandler = std::move(handler);
    // A null payload is sent as no text at all, so the platform can tell it from a payload. An
    // empty object still goes out as a text.
    Impl().ShowSurvey(hash, payload.is_null() ? QKText() : JsonText(payload));
}

void QKSDK_Utils::HasGranted(QKGrantType type, QKHandler<bool> handler) {
    // One slot serves all grant types. Asking about a second type before the first answer has come
    // replaces the first handler, so ask one after the other.
    Slots().HasGrantedHandler = std::move(handler);
    Impl().HasGranted(type);
}

}  // namespace yard
