// The key performance events, and the SDK's own event channels. A payload that is not an object counts as empty.
#pragma once

#include "platform/sdk/records/QKResults.h"

namespace yard::QKEventHelper {

void TraceKPIEvent(const std::string& eventName, const Json& payload);
void TraceLaunch();
void TraceLogin();
void TraceNewUser();
void TracePurchased(const QKOrder& order);
void TracePayment(const QKOrder& order);
/// `point` is "start", "fg" or "bg".
void TraceNetwork(const std::string& point);

void TraceRUMEvent(const std::string& eventName, const Json& payload);
void TraceCRUMEvent(const std::string& eventName, const Json& payload);
void TraceISADJEvent(const std::string& eventName, const Json& payload);
void TraceRTBIEvent(const std::string& tag, bool gzip, const Json& payload, QKHandler<QKResult> handler);

}  // namespace yard::QKEventHelper
