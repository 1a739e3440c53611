/*
 * Wraps an event in a JSON envelope with the sender's identity, signs the address and posts it
 * through QKNetwork. TraceEvent builds address and body at once, then starts a routine that waits
 * a frame and sends them. The response is reduced to success or net error for the handler.
 */
#include "platform/sdk/web/QKRTBIHelper.h"

#include "core/access/SingletonMono.h"
#include "core/io/Json.h"
#include "engine/system/Log.h"
#include "platform/device/VeltoPluginTools.h"
#include "platform/sdk/QKInternal.h"
#include "platform/sdk/QKSDKConfig.h"
#include "platform/sdk/QKUtils.h"
#include "platform/sdk/web/QKNetwork.h"

namespace yard {
namespace {

/// Empty without an endpoint, where the path would be taken for a host.
std::string SignedAddress(const std::string& tag, const std::string& timestamp) {
    const std::string endpoint = QKSDKConfig::BIUrl().value_or("");
    if (endpoint.empty()) return {};
    const std::string key = QKSDKConfig::BIKey().value_or("");
    // The MD5 covers "0:tag:key:timestamp", where 0 is the pid of the query. The tag is hashed as
    // it is but percent-encoded in the address: "a b" is signed with its space and sent as
    // "a%20b". The key itself goes into the hash and not into the address.
    return fmt::format("https://{}/log?pid=0&tag={}&timestamp={}&signature={}", endpoint, Http::PercentEncode(tag),
                       timestamp, VeltoPluginTools::MD5(fmt::format("0:{}:{}:{}", tag, key, timestamp)));
}

void Post(const std::string& url, bool gzip, const std::string& body, const QKHandler<QKResult>& handler) {
    HttpRequest request = QKNetwork::JsonPost(url, gzip ? QKUtils::GZip(body) : body);
    if (gzip) request.headers.emplace_back("Accept-Encoding: deflate");
    QKNetwork::Instance().Send(request, [url, handler](const HttpResponse& response) {
        Log::Info("响应链接 : {0} 状态码 : {1} [HTTP] response : {2}", QKNetwork::Loggable(url), response.status,
                  response.body);
        // The status alone decides; unlike in QKNetwork::POST, a code in the body is logged but
        // not read.
        const bool isAccepted = !response.IsError() && response.status == HttpResponse::kOk;
        if (handler) handler(isAccepted ? QKResult::Success() : QKResult::NetError());
    });
}

}  // namespace

QKRTBIHelper& QKRTBIHelper::Instance() {
    return PersistentComponent<QKRTBIHelper>("QKRTBIHelper");
}

void QKRTBIHelper::TraceEvent(const std::string& tag, bool gzip, const Json& payload, QKHandler<QKResult> handler) {
    // One reading serves the body, the query and the signature, so the three agree.
    const std::string timestamp = std::to_string(QKUtils::Timestamp());
    Json attrs = {{"msg_type", "payload"}};
    QKInternal::SetIdentityAttrs(attrs);
    const Json body = {{"ev", "custom"}, {"ts", timestamp}, {"attrs", attrs}, {"payload", payload}};
    StartRoutine(_RTBIPOST(SignedAddress(tag, timestamp), gzip, JsonText(body), std::move(handler)));
}

// Takes its arguments by value, as they must last through the wait after TraceEvent has returned.
Routine QKRTBIHelper::_RTBIPOST(std::string url, bool gzip, std::string body, QKHandler<QKResult> handler) {
    co_yield NextFrame();
    Post(url, gzip, body, handler);
}

}  // namespace yard
