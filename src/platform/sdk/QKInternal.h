// The SDK's core: its start-up, the routing of events, and the way to the platform.
#pragma once

#include "platform/sdk/records/QKEnums.h"
#include "platform/sdk/records/QKKVObject.h"

namespace yard {

class QKBaseInterface;

namespace QKInternal {

/// Whether the platform has a native side. The first call sets up the way there and the receiver for the way back.
bool ImplIsValid();
/// The platform, after `ImplIsValid`; where there is no native side, one that does nothing.
QKBaseInterface& Impl();

void Init();
/// Dropped until `Init` has run to its end.
void TraceEvent(QKEventType type, const QKText& eventName, const Json& payload);
/// Sets "app_id", "sdk_version", "device_id", "client_uuid" and "fpid"; what is unknown becomes an empty text.
void SetIdentityAttrs(Json& attrs);

QKText Version();
QKText CurrentFpId();
QKText CurrentClientId();
QKText ConfigAttrs();
/// An object, or null.
Json KPIAttrs();
QKText AppVersion();
QKText BuildVersion();
QKText DeviceId();
void RecordException(const std::string& name, const std::string& reason, const std::string& stackTrace);
void Finish(const QKText& orderId);

}  // namespace QKInternal
}  // namespace yard
