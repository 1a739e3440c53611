#include "platform/sdk/reporting/QKEventHelper.h"

#include "core/io/Json.h"
#include "platform/sdk/QKInternal.h"
#include "platform/sdk/QKSDKConfig.h"
#include "platform/sdk/QKUtils.h"
#include "platform/sdk/reporting/QKRUMHelper.h"
#include "platform/sdk/web/QKNetwork.h"
#include "platform/sdk/web/QKRTBIHelper.h"

namespace yard::QKEventHelper {
namespace {

Json OrEmpty(const Json& payload) {
    return payload.is_object() ? payload : Json::object();
}

Json Named(const std::string& eventName, const Json& payload) {
    Json named = OrEmpty(payload);
    named["msg_type"] = eventName;
    return named;
}

Json OrderAttrs(const QKOrder& order) {
    return {
        {"currency", order.Currency.value_or("")},
        {"amount", ToJson(order.Amount)},
        {"transaction_id", order.TransactionId.value_or("")},
        {"payment_processor", "googleplay"},
        {"iap_product_id", order.ProductId.value_or("")},
        {"order_id", order.OrderId.value_or("")},
        {"action", "success"},
    };
}

}  // namespace

void TraceKPIEvent(const std::string& eventName, const Json& payload) {
    Json attrs = Named(eventName, payload);
    attrs.update(OrEmpty(QKInternal::KPIAttrs()));
    TraceRUMEvent("kpi", attrs);
}

void TraceLaunch() {
    TraceKPIEvent("launch", QKUtils::DeviceExtAttrs());
}

void TraceLogin() {
    TraceKPIEvent("login", nullptr);
}

void TraceNewUser() {
    TraceKPIEvent("new_user", nullptr);
}

void TracePurchased(const QKOrder& order) {
    TraceKPIEvent("purchased", OrderAttrs(order));
}

void TracePayment(const QKOrder& order) {
    TraceKPIEvent("payment", OrderAttrs(order));
}

void TraceNetwork(const std::string& point) {
    const bool isReachable = QKNetwork::Reachable() != QKReachable::None;
    TraceKPIEvent("network", {{"point", point}, {"status", isReachable ? "1" : "0"}, {"ts", QKUtils::Timestamp()}});
}

void TraceRUMEvent(const std::string& eventName, const Json& payload) {
    QKRUMHelper::Instance().TraceEvent(eventName, OrEmpty(payload));
}

void TraceCRUMEvent(const std::string& eventName, const Json& payload) {
    QKRUMHelper::Instance().WriteEvent(eventName, payload);
}

void TraceISADJEvent(const std::string& eventName, const Json& payload) {
    QKInternal::TraceEvent(QKEventType::ADJ, QKSDKConfig::AdjustIAA_IS(), Named(eventName, payload));
}

void TraceRTBIEvent(const std::string& tag, bool gzip, const Json& payload, QKHandler<QKResult> handler) {
    QKRTBIHelper::Instance().TraceEvent(tag, gzip, OrEmpty(payload), std::move(handler));
}

}  // namespace yard::QKEventHelper
