// The platform whose native side is one bridge object, called by method name.
#pragma once

#include "engine/system/Native.h"
#include "platform/sdk/bridge/QKBaseInterface.h"

namespace yard {

/// The operations that it does not override have no native method.
class QKAndroidImpl final : public QKBaseInterface {
public:
    // Public because `ImplIsValid` tests for this class before it makes a `QKAndroidImpl`.
    // Constructing one without that test would ask for a class that may not exist.
    static constexpr std::string_view kBridgeClass = "com.orvane.sdk.velto.VeltoBridge";

    // Creating the object does not start the native SDK; that waits for this call from
    // `QKInternal::Init`.
    void Init() override { m_androidInitializer->Call("initNativeSDK"); }
    void SetGameInfo(const std::string& game) override { m_androidInitializer->Call("setGameInfo", game); }
    // Optional, as the native side may return null. The "0.0.0" of the base class does not apply
    // here.
    QKText Version() override { return m_androidInitializer->Call<QKText>("getSDKVersion"); }

    // Both `Login` overloads call the same native name, and the argument type alone tells them
    // apart. `ResetAccount` does the same with and without an argument.
    void Login(QKLoginType type) override { m_androidInitializer->Call("login", type); }
    void Login(const std::string& deviceId) override { m_androidInitializer->Call("login", deviceId); }
    void ResetAccount() override { m_androidInitializer->Call("resetAccount"); }
    void ResetAccount(const std::string& clientId) override { m_androidInitializer->Call("resetAccount", clientId); }
    void SwitchAccount(QKSocialType type, bool silent) override {
        m_androidInitializer->Call("switchAccount", type, silent);
    }
    void BindAccount(QKSocialType type, bool silent) override {
        m_androidInitializer->Call("bindAccount", type, silent);
    }
    // The native name differs from the C++ one here, as it does for several methods below. The
    // strings are looked up at run time, so the compiler does not notice a misspelt or renamed
    // one.
    void UpdateBindAccount(QKSocialType type) override { m_androidInitializer->Call("updateBind", type); }
    void EnterGame(const std::string& player) override { m_androidInitializer->Call("enterGame", player); }
    QKText OfflineUser() override { return m_androidInitializer->Call<QKText>("getOfflineUser"); }
    // The id that the SDK reports as "fpid" is the native side's current user id.
    QKText CurrentFpId() override { return m_androidInitializer->Call<QKText>("getCurrentUserId"); }
    QKText CurrentClientId() override { return m_androidInitializer->Call<QKText>("getCurrentClientId"); }
    // Returns the native answer directly, unlike the requests whose result comes back through
    // `QKSDKCallback`.
    bool IsBound(QKSocialType type) override { return m_androidInitializer->Call<bool>("isBound", type); }
    bool IsConnected(QKSocialType type) override { return m_androidInitializer->Call<bool>("isConnected", type); }
    void Disconnect(QKSocialType type) override { m_androidInitializer->Call("disconnect", type); }

    // `productIds` is a JSON text made by `QKSDK_Payment`, not a native list.
    void LocalizedProducts(const std::string& productIds) override {
        m_androidInitializer->Call("localizedProducts", productIds);
    }
    void Pay(const std::string& product) override { m_androidInitializer->Call("pay", product); }
    void HistoryOrders(QKOrderType type) override { m_androidInitializer->Call("historyOrders", type); }

    // Gets the event types that `QKInternal::TraceEvent` does not route to `QKEventHelper`. The
    // name may be missing and is then passed on as missing.
    void TraceEvent(QKEventType type, const QKText& eventName, const std::string& payload) override {
        m_androidInitializer->Call("traceEvent", type, eventName, payload);
    }
    void TraceCompleteTutorial() override { m_androidInitializer->Call("traceCompleteTutorial"); }
    void SetUserProperties(const std::string& properties) override {
        m_androidInitializer->Call("setUserProperties", properties);
    }
    // The interval is handed over as it came, without a change of unit.
    void SetSessionTimeout(std::int64_t interval) override {
        m_androidInitializer->Call("setSessionTimeoutDuration", interval);
    }

    // The native call behind this is "openNotificationSetting". Its handler is already in the
    // slot, as `QKSDK_Push` stores it first.
    void RegistNotifications() override { m_androidInitializer->Call("openNotificationSetting"); }
    void ClearAllNotifications() override { m_androidInitializer->Call("clearAllNotifications"); }
    void CancelAllNotifications() override { m_androidInitializer->Call("cancelAllNotifications"); }
    void SendLocalNotification(const std::string& notification) override {
        m_androidInitializer->Call("displayLocalNotification", notification);
    }
    // Expected to be a JSON object in text form; `QKSDK_Push::PushDeviceAttrs` parses it and gives
    // null for anything else.
    QKText PushDeviceAttrs() override { return m_androidInitializer->Call<QKText>("getPushDeviceTokenMessage"); }

    void Invite(QKSocialType type, const std::string& content) override {
        m_androidInitializer->Call("invite", type, content);
    }
    void ShareLink(QKSocialType type, const std::string& content) override {
        m_androidInitializer->Call("shareLink", type, content);
    }
    // `image` may be missing, in which case `QKSDK_Social::SharePhoto` passes a `length` of 0. The
    // two must agree, since the native side receives both.
    void SharePhoto(QKSocialType type, const std::string& content, const QKList<std::uint8_t>& image,
                    int length) override {
        m_androidInitializer->Call("sharePhoto", type, content, image, length);
    }
    void Request(QKSocialType type, const std::string& content) override {
        m_androidInitializer->Call("request", type, content);
    }
    void Friends(QKSocialType type) override { m_androidInitializer->Call("friends", type); }
    void ShowCommunity(QKSocialType type) override { m_androidInitializer->Call("showCommunity", type); }
    // Answered directly, so the caller waits for the native check to return.
    bool IsInstalled(QKSocialType type) override {
        return m_androidInitializer->Call<bool>("isPackageInstalled", type);
    }

    void StoreReview() override { m_androidInitializer->Call("storeReview"); }
    void ShowWebView(const std::string& url, bool hidden, const std::string& color) override {
        m_androidInitializer->Call("showWebView", url, hidden, color);
    }
    // A missing `payload` means that the caller gave none; `QKSDK_Utils::ShowSurvey` makes that
    // distinction.
    void ShowSurvey(const std::string& hash, const QKText& payload) override {
        m_androidInitializer->Call("showSurvey", hash, payload);
    }
    // Returns nothing although it asks a question: the answer belongs to the handler in
    // `HasGrantedHandler`.
    void HasGranted(QKGrantType type) override { m_androidInitializer->Call("hasGranted", type); }

    // Asked again for each setting that `QKSDKConfig` reads, and twice for those that depend on
    // the debug flag, such as `RUMAppId`. The native method should therefore be cheap to call.
    QKText ConfigAttrs() override { return m_androidInitializer->Call<QKText>("getConfigAttrs"); }
    QKText KPIAttrs() override { return m_androidInitializer->Call<QKText>("getKPIAttrs"); }
    QKText AppVersion() override { return m_androidInitializer->Call<QKText>("getAppVersion"); }
    QKText DeviceId() override { return m_androidInitializer->Call<QKText>("getDeviceId"); }
    // Takes three plain texts, so an exception has to be broken into name, reason and stack trace
    // before it gets here.
    void RecordException(const std::string& name, const std::string& reason, const std::string& stackTrace) override {
        m_androidInitializer->Call("recordException", name, reason, stackTrace);
    }

private:
    // Made together with this object and kept as long as it lives. `ImplIsValid` makes one
    // `QKAndroidImpl` and holds on to it, so calls through `Impl` reach the same bridge object and
    // state kept there lasts between them.
    NativeRef m_androidInitializer = Native::Make(kBridgeClass);
};

}  // namespace yard
