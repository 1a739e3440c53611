// What the SDK asks of a platform. Records arrive as JSON texts; answers go to `QKSDKCallback`.
#pragma once

#include <cstdint>

#include "platform/sdk/records/QKEnums.h"
#include "platform/sdk/records/QKKVObject.h"

namespace yard {

/// As it stands, this is the platform that has no native side: it does nothing and knows nothing.
class QKBaseInterface {
public:
    virtual ~QKBaseInterface() = default;

    virtual void Init() {}
    virtual void SetGameInfo(const std::string& /*game*/) {}
    virtual QKText Version() { return "0.0.0"; }

    virtual void Login(QKLoginType /*type*/) {}
    virtual void Login(const std::string& /*deviceId*/) {}
    virtual void ResetAccount() {}
    virtual void ResetAccount(const std::string& /*clientId*/) {}
    virtual void SwitchAccount(QKSocialType /*type*/, bool /*silent*/) {}
    virtual void BindAccount(QKSocialType /*type*/, bool /*silent*/) {}
    virtual void UpdateBindAccount(QKSocialType /*type*/) {}
    virtual void EnterGame(const std::string& /*player*/) {}
    virtual QKText OfflineUser() { return {}; }
    virtual QKText CurrentFpId() { return {}; }
    virtual QKText CurrentClientId() { return {}; }
    virtual bool IsBound(QKSocialType /*type*/) { return false; }
    virtual bool IsConnected(QKSocialType /*type*/) { return false; }
    virtual void Disconnect(QKSocialType /*type*/) {}

    virtual void LocalizedProducts(const std::string& /*productIds*/) {}
    virtual void Pay(const std::string& /*product*/) {}
    virtual void Restore() {}
    virtual void Finish(const QKText& /*orderId*/) {}
    virtual void HistoryOrders(QKOrderType /*type*/) {}

    virtual void TraceEvent(QKEventType /*type*/, const QKText& /*eventName*/, const std::string& /*payload*/) {}
    virtual void TraceCompleteTutorial() {}
    virtual void SetUserProperties(const std::string& /*properties*/) {}
    virtual void SetSessionTimeout(std::int64_t /*interval*/) {}

    virtual void AddPushDeviceTokenHandler() {}
    virtual void AddRecvNotificationHandler() {}
    virtual void RegistNotifications() {}
    virtual void ClearAllNotifications() {}
    virtual void CancelAllNotifications() {}
    virtual void SendLocalNotification(const std::string& /*notification*/) {}
    virtual QKText PushDeviceAttrs() { return {}; }

    virtual void Invite(QKSocialType /*type*/, const std::string& /*content*/) {}
    virtual void ShareLink(QKSocialType /*type*/, const std::string& /*content*/) {}
    virtual void SharePhoto(QKSocialType /*type*/, const std::string& /*content*/,
                            const QKList<std::uint8_t>& /*image*/, int /*length*/) {}
    virtual void Request(QKSocialType /*type*/, const std::string& /*content*/) {}
    virtual void Friends(QKSocialType /*type*/) {}
    virtual void ShowCommunity(QKSocialType /*type*/) {}
    virtual bool IsInstalled(QKSocialType /*type*/) { return false; }

    virtual void AddDeepLinkHandler() {}
    virtual void StoreReview() {}
    virtual void ShowWebView(const std::string& /*url*/, bool /*hidden*/, const std::string& /*color*/) {}
    virtual void ShowSurvey(const std::string& /*hash*/, const QKText& /*payload*/) {}
    virtual void HasGranted(QKGrantType /*type*/) {}

    virtual QKText ConfigAttrs() { return {}; }
    virtual QKText KPIAttrs() { return {}; }
    virtual QKText AppVersion() { return {}; }
    virtual QKText BuildVersion() { return {}; }
    virtual QKText DeviceId() { return {}; }
    virtual void RecordException(const std::string& /*name*/, const std::string& /*reason*/,
                                 const std::string& /*stackTrace*/) {}
};

}  // namespace yard
