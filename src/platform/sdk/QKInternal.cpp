/*
 * Finds the platform once, keeps it in a shared `Core` and forwards the SDK's questions and
 * commands to it. `Impl` goes through `ImplIsValid`, so the native object is made on first use and
 * later calls share it. `Init` has to finish before `TraceEvent` lets anything through. Events
 * then go either to `QKEventHelper` or straight to the platform.
 */
#include "platform/sdk/QKInternal.h"

#include "core/io/Json.h"
#include "platform/sdk/QKECHelper.h"
#include "platform/sdk/QKLog.h"
#include "platform/sdk/QKSDKConfig.h"
#include "platform/sdk/QKUtils.h"
#include "platform/sdk/bridge/QKAndroidImpl.h"
#include "platform/sdk/bridge/QKSDKCallback.h"
#include "platform/sdk/reporting/QKEventHelper.h"
#include "platform/sdk/reporting/QKExceptionHelper.h"
#include "platform/sdk/reporting/QKRUMHelper.h"

namespace yard::QKInternal {
namespace {

struct Core {
    std::unique_ptr<QKBaseInterface> impl;
    QKBaseInterface noPlatform;
    bool isInitialized = false;
};

}  // namespace

// While `impl` is empty the class test runs again on each call. Once made, the object is kept and
// the test is skipped.
bool ImplIsValid() {
    QKSDKCallback::AddComponentIfNotFound();
    auto& impl = Service<Core>().impl;
    if (!impl && Native::HasClass(QKAndroidImpl::kBridgeClass)) impl = std::make_unique<QKAndroidImpl>();
    return impl != nullptr;
}

// The condition runs before `core.impl` is read, so an object made by this very call is already
// the one returned.
QKBaseInterface& Impl() {
    Core& core = Service<Core>();
    return ImplIsValid() ? *core.impl : core.noPlatform;
}

void Init() {
    // Comes before the platform test, so the handler is registered even where there is no native
    // side.
    QKExceptionHelper::RegistExceptionHandler();
    if (!ImplIsValid()) return;
    Impl().Init();
    QKRUMHelper::Instance().Init();
    QKECHelper::Init();
    QKEventHelper::TraceLaunch();
    QKEventHelper::TraceNetwork("start");
    // Set last, and not reached without a native side.
    Service<Core>().isInitialized = true;
}

void TraceEvent(QKEventType type, const QKText& eventName, const Json& payload) {
    if (!ImplIsValid()) return;
    if (!Service<Core>().isInitialized) return QKLog::Log("Trace event must after initialized SDK");
    switch (type) {
        // These three kinds take a plain string, so a missing name becomes an empty one; the
        // default branch passes the optional name on unchanged.
        case QKEventType::RUM: return QKEventHelper::TraceRUMEvent(eventName.value_or(""), payload);
        case QKEventType::ISADJ: return QKEventHelper::TraceISADJEvent(eventName.value_or(""), payload);
        case QKEventType::CRUM: return QKEventHelper::TraceCRUMEvent(eventName.value_or(""), payload);
        default: return Impl().TraceEvent(type, eventName, JsonText(payload));
    }
}

// Overwrites keys that `attrs` already holds. A null `attrs` turns into an object at the first
// assignment.
void SetIdentityAttrs(Json& attrs) {
    attrs["app_id"] = QKSDKConfig::GameId().value_or("");
    attrs["sdk_version"] = Version().value_or("");
    attrs["device_id"] = DeviceId().value_or("");
    attrs["client_uuid"] = CurrentClientId().value_or("");
    attrs["fpid"] = CurrentFpId().value_or("");
}

QKText Version() {
    return Impl().Version();
}

QKText CurrentFpId() {
    return Impl().CurrentFpId();
}

QKText CurrentClientId() {
    return Impl().CurrentClientId();
}

QKText ConfigAttrs() {
    return Impl().ConfigAttrs();
}

Json KPIAttrs() {
    return QKUtils::ReadObject(Impl().KPIAttrs());
}

QKText AppVersion() {
    return Impl().AppVersion();
}

QKText BuildVersion() {
    return Impl().BuildVersion();
}

QKText DeviceId() {
    return Impl().DeviceId();
}

void RecordException(const std::string& name, const std::string& reason, const std::string& stackTrace) {
    Impl().RecordException(name, reason, stackTrace);
}

void Finish(const QKText& orderId) {
    Impl().Finish(orderId);
}

}  // namespace yard::QKInternal
