// The SDK's one entry object, made of its operations by topic. Answers come a frame or more later: a handler that is
// added hears every answer of its kind, and one passed with a request replaces that of the request before.
#pragma once

#include "platform/sdk/records/QKResults.h"

namespace yard {

// Holds no data, like the other topic structs: handlers live in `QKCallbackSlots` and the platform
// in `QKInternal`. `TraceEvent` depends on a finished `Init`, but the other operations here do not
// pass through that check.
struct QKSDK_Event {
    void TraceEvent(QKEventType type, const std::string& eventName, const Json& payload);
    void TraceCompleteTutorial();
    void SetUserProperties(const std::map<std::string, std::string>& properties);
    void SetSessionTimeout(std::int64_t interval);
    void SetTracerUserId(const std::string& userId);
    void TraceRTBIEvent(const std::string& tag, bool gzip, const Json& payload, QKHandler<QKResult> handler);
    Json BIAttrs();
};

// The outcome of an account operation is not returned by it, so add the passport handler before
// the first `Login`. The `Is...` questions and `OfflineUser` return their answer directly.
struct QKSDK_Passport {
    void AddPassportHandler(QKHandler<QKPassportHandlerType, QKPassportResult> handler);
    void Login(QKLoginType type);
    void Login(const std::string& deviceId);
    void ResetAccount();
    void ResetAccount(const std::string& clientId);
    void SwitchAccount(QKSocialType type, bool silent);
    void BindAccount(QKSocialType type, bool silent);
    void UpdateBindAccount(QKSocialType type);
    void EnterGame(const QKPlayer& player);
    QKUser OfflineUser();
    bool IsBound(QKSocialType type);
    bool IsConnected(QKSocialType type);
    void Disconnect(QKSocialType type);
};

// `LocalizedProducts` and `HistoryOrders` carry their own handler, whereas `Pay` and `Restore`
// rely on those added before.
struct QKSDK_Payment {
    void LocalizedProducts(const std::vector<std::string>& productIds, QKHandler<QKProductsResult> handler);
    void AddPaymentHandler(QKHandler<QKPaymentHandlerType, QKPaymentResult> handler);
    void Pay(const QKProduct& product);
    void Restore();
    void HistoryOrders(QKOrderType type, QKHandler<QKOrdersResult> handler);
};

// The two `Add...` operations collect handlers; `RegistNotifications` keeps just the latest.
struct QKSDK_Push {
    void AddPushDeviceTokenHandler(QKHandler<std::string> handler);
    void AddRecvNotificationHandler(QKHandler<std::string> handler);
    void RegistNotifications(QKHandler<bool> handler);
    void ClearAllNotifications();
    void CancelAllNotifications();
    void SendLocalNotification(const QKNotification& notification);
    Json PushDeviceAttrs();
};

// Each operation with a handler has a slot of its own, so an `Invite` and a `ShareLink` can wait
// for answers at the same time.
struct QKSDK_Social {
    void Invite(QKSocialType type, const QKInviteContent& content, QKHandler<QKGameReqResult> handler);
    void ShareLink(QKSocialType type, const QKLinkContent& content, QKHandler<QKResult> handler);
    void SharePhoto(QKSocialType type, const QKPhotoContent& content, QKHandler<QKResult> handler);
    void Request(QKSocialType type, const QKRequestContent& content, QKHandler<QKGameReqResult> handler);
    void Friends(QKSocialType type, QKHandler<QKFriendsResult> handler);
    void ShowCommunity(QKSocialType type);
    bool IsInstalled(QKSocialType type);
};

// Apart from the deep link handlers, which add up, a handler given here lasts until the next
// request of its kind.
struct QKSDK_Utils {
    void AddDeepLinkHandler(QKHandler<std::string> handler);
    void StoreReview();
    void ShowWebView(const std::string& url, bool hidden, const std::string& color, QKHandler<QKResult> handler);
    void ShowFAQs();
    void ShowSurvey(const std::string& hash, const Json& payload, QKHandler<QKResult> handler);
    void HasGranted(QKGrantType type, QKHandler<bool> handler);
};

// Inherits the topics so that callers reach them all through one object. Operation names must stay
// distinct across the bases, because a name found in two of them makes the call ambiguous.
struct QKSDK : QKSDK_Event, QKSDK_Passport, QKSDK_Payment, QKSDK_Push, QKSDK_Social, QKSDK_Utils {
    static QKSDK& Instance() { return Service<QKSDK>(); }

    void Init();
    void SetGameInfo(const QKGame& game);
    QKText Version();
};

}  // namespace yard
