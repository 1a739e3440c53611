// Receives the native side's answers, each one text sent to a method by name, and hands them to whoever asked.
#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Native.h"
#include "platform/sdk/records/QKResults.h"

namespace yard {

/// Handlers that all hear each answer, in the order they were added.
template <class... Args>
using QKHandlerChain = std::vector<QKHandler<Args...>>;

/// They outlive any receiver, and an answer never empties one.
struct QKCallbackSlots {
    QKHandler<QKResult> PassportInitHandler;
    QKHandlerChain<QKPassportHandlerType, QKPassportResult> PassportHandler;
    QKHandler<QKProductsResult> ProductsHandler;
    QKHandlerChain<QKPaymentHandlerType, QKPaymentResult> PaymentHandler;
    QKHandler<QKOrdersResult> HistoryOrdersHandler;
    QKHandlerChain<std::string> PushDeviceTokenHandler;
    QKHandlerChain<std::string> RecvNotificationHandler;
    QKHandler<bool> RegistNotificationsHandler;
    QKHandler<QKGameReqResult> InviteHandler;
    QKHandler<QKResult> ShareLinkHandler;
    QKHandler<QKResult> SharePhotoHandler;
    QKHandler<QKGameReqResult> RequestHandler;
    QKHandler<QKFriendsResult> FriendsHandler;
    QKHandlerChain<std::string> DeepLinkHandler;
    QKHandler<QKResult> WebViewHandler;
    QKHandler<QKResult> SurveyHandler;
    QKHandler<bool> HasGrantedHandler;
};

class QKSDKCallback final : public Component, public NativeReceiver {
public:
    /// The name that the native side addresses.
    static constexpr char kObjectName[] = "QKSDKCallback";

    static void AddComponentIfNotFound();
    static QKCallbackSlots& Slots() { return Service<QKCallbackSlots>(); }
    static std::vector<std::string_view> MethodNames();

    /// A text of the wrong shape is logged and changes nothing.
    void OnNativeMessage(std::string_view method, const std::string& text) override;

    // The methods that the native side calls by name. Each answers whether its text had the right shape.

    bool PassportCallback(const std::string& text);
    bool ProductsCallback(const std::string& text);
    bool PaymentCallback(const std::string& text);
    bool HistoryOrdersCallback(const std::string& text);
    bool RUMCallback(const std::string& text);
    bool PurchasedCallback(const std::string& text);
    bool PushDeviceTokenCallback(const std::string& text);
    bool RecvNotificationCallback(const std::string& text);
    bool RegistNotificationsCallback(const std::string& text);
    bool InviteCallback(const std::string& text);
    bool ShareLinkCallback(const std::string& text);
    bool SharePhotoCallback(const std::string& text);
    bool RequestCallback(const std::string& text);
    bool FriendsCallback(const std::string& text);
    bool DeepLinkCallback(const std::string& text);
    bool WebViewCallback(const std::string& text);
    bool SurveyCallback(const std::string& text);
    bool HasGrantedCallback(const std::string& text);
    bool StoreCallback(const std::string& text);

private:
    void OnWake() override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppQuit() override;
};

}  // namespace yard
