/*
 * Owns the telemetry client and forwards events and ids to it. Init makes the client when the
 * configuration gives a numeric app id and a token, attaches the log listeners and connects.
 * Before that, and again after Destroy, there is no client, so the methods that need one log this
 * and return.
 */
#include "platform/sdk/reporting/QKRUMHelper.h"

#include "core/helpers/StringEx.h"
#include "core/io/Json.h"
#include "platform/sdk/QKInternal.h"
#include "platform/sdk/QKLog.h"
#include "platform/sdk/QKSDKConfig.h"

namespace yard {

void QKRUMHelper::Init() {
    // A repeated Init keeps the client it has; after Destroy it can make a new one.
    if (m_client) return;
    QKLog::Log(fmt::format("RUM SDK version: {}", TelemetryClient::kVersion));
    const auto projectId = StringEx::ParseInt(QKSDKConfig::RUMAppId().value_or(""));
    const std::string token = QKSDKConfig::RUMToken().value_or("");
    if (!projectId || token.empty()) return QKLog::Log("Missing RUMAppId or RUMToken");

    m_client = Service<Plugins>().makeTelemetryClient({.projectId = *projectId,
                                                       .secret = token,
                                                       .userId = QKInternal::CurrentClientId().value_or(""),
                                                       .appVersion = QKInternal::AppVersion().value_or("")});
    // The listeners go on before connecting, so that a notice raised while connecting is logged
    // too.
    _LogClientNotices();
    Connect();
}

void QKRUMHelper::_LogClientNotices() {
    m_client->failed.Connect(*this, [](const std::string& error) { QKLog::Log("RUM callback error: " + error); });
    m_client->closed.Connect(*this, [] { QKLog::Log("RUM callback closed!"); });
    m_client->ready.Connect(*this, [] { QKLog::Log("RUM callback ready!"); });
    m_client->configured.Connect(*this, [] { QKLog::Log("RUM callback receive a config!"); });
}

void QKRUMHelper::Connect() {
    if (!m_client) return QKLog::Log("[QKRUM] client null");
    QKLog::Log("[QKRUM] connecting...");
    m_client->Connect(QKSDKConfig::RUMUrl().value_or(""));
}

void QKRUMHelper::TraceEvent(const std::string& eventName, Json attrs) {
    if (!_CheckClient()) return;
    // The attributes came by value, so the caller's own object stays unchanged.
    QKInternal::SetIdentityAttrs(attrs);
    attrs["rum_version"] = TelemetryClient::kVersion;
    m_client->CustomEvent(eventName, attrs);
}

void QKRUMHelper::WriteEvent(const std::string& eventName, const Json& attrs) {
    // Null attributes are sent as an empty object.
    if (_CheckClient()) m_client->WriteEvent(eventName, attrs.is_null() ? Json::object() : attrs);
}

void QKRUMHelper::SetUserId(const std::string& userId) {
    if (QKSDKConfig::RUMUID()) _Identify("UserId", userId);
}

void QKRUMHelper::SetClientId(const std::string& clientId) {
    _Identify("ClientId", clientId);
}

// User id and client id both end in the client's one SetUserId call; the kind alters just the log
// line. An empty id is dropped before the client check, so it logs nothing.
void QKRUMHelper::_Identify(std::string_view kind, const std::string& id) {
    if (id.empty() || !_CheckClient()) return;
    QKLog::Log(fmt::format("Set {} to RUM : {}", kind, id));
    m_client->SetUserId(id);
}

void QKRUMHelper::Destroy() {
    if (!_CheckClient()) return;
    // The client is shut down before its memory is released.
    m_client->Destroy();
    m_client.reset();
}

bool QKRUMHelper::_CheckClient() const {
    if (!m_client) QKLog::Log("RUMClient object is null");
    return m_client != nullptr;
}

}  // namespace yard
