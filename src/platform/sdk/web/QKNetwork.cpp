/*
 * Runs web requests as routines on one persistent component and turns the responses into results
 * for the handlers. POST and Download both go through Send, whose routine waits frame by frame
 * until the response is done. The callback then logs the end, judges the response and tells the
 * handler. POST alone checks for a network first, and without one it calls the handler before it
 * returns.
 */
#include "platform/sdk/web/QKNetwork.h"

#include "core/access/SingletonMono.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "platform/sdk/QKLog.h"
#include "platform/sdk/records/Dictionary_QKKVObject.h"

namespace yard {
namespace {

using QKUtils::Member;

constexpr int kPostTimeoutSeconds = 3;
constexpr int kDownloadTimeoutSeconds = 10;
constexpr float kObserveSeconds = 1;

void LogEnd(const std::string& url, const HttpResponse& response) {
    Log::Info("\n响应链接 : {}\n状态码 : {}", QKNetwork::Loggable(url), response.status);
}

void LogBody(const HttpResponse& response) {
    QKLog::Log("[HTTP] response : " + response.body);
}

/// `result` with the "code" and "msg" that a server's answer states.
QKResult Restated(QKResult result, const Json& answer) {
    // An answer without a code leaves the caller's result standing, while a code that does not
    // convert to an integer becomes Unknown.
    if (answer.contains("code")) {
        result.Code = QKUtils::ConvertObject<std::optional<int>>(answer["code"]).value_or(QKCode::Unknown);
    }
    if (const QKText message = QKUtils::TextOf(Member(answer, "msg"))) result.Message = message;
    return result;
}

QKDataResult ReadPostAnswer(const HttpResponse& response) {
    if (response.IsError()) return {QKResult::NetError()};
    LogBody(response);
    const Json answer = QKUtils::ReadObject(response.body);
    // Starting from a net error means that an answer must state a code of its own to count as
    // anything else.
    return {Restated(QKResult::NetError(), answer), QKUtils::TextOf(Member(answer, "payload")),
            QKUtils::ConvertObject<Json>(Member(answer, "data"))};
}

QKResult JudgeDownload(const HttpResponse& response) {
    // A response that is no error but has another status than kOk fails as well.
    if (response.IsError() || response.status != HttpResponse::kOk) return QKResult::NetError();
    LogBody(response);
    if (response.body.empty()) return QKResult::Unknown();
    // A server that refuses answers with a JSON object in place of the file.
    const bool mayBeRefusal = response.body.starts_with('{') && response.body.ends_with('}');
    // Here the start is a success, so a downloaded JSON file that has no "code" member still
    // passes.
    return mayBeRefusal ? Restated(QKResult::Success(), QKUtils::ReadObject(response.body)) : QKResult::Success();
}

QKResult StoreDownload(const HttpResponse& response, const std::filesystem::path& path) {
    QKResult result = JudgeDownload(response);
    // A refused download leaves before the disk is touched, so a file already at the path stays.
    if (result.Code != QKCode::Success) return result;
    std::error_code shownByTheWrite;
    // The error is not looked at: if the folder could not be made, the write below fails and the
    // result is Unknown.
    std::filesystem::create_directories(path.parent_path(), shownByTheWrite);
    return Files::Write(path, response.body) ? result : QKResult::Unknown();
}

}  // namespace

QKNetwork& QKNetwork::Instance() {
    return PersistentComponent<QKNetwork>("QKNetwork");
}

QKReachable QKNetwork::Reachable() {
    switch (Device::NetworkReachability()) {
        case Reachability::CarrierNetwork: return QKReachable::WWAN;
        case Reachability::LocalNetwork: return QKReachable::Wifi;
        default: return QKReachable::None;
    }
}

void QKNetwork::POST(const std::string& url, const Json& content, QKHandler<QKDataResult> handler) {
    if (Reachable() == QKReachable::None) {
        if (handler) handler({QKResult::NetError()});
        return;
    }
    // The callback runs after POST has returned, so it holds its own copy of the address and owns
    // the handler.
    Send(JsonPost(url, JsonText(content)), [url, handler = std::move(handler)](const HttpResponse& response) {
        LogEnd(url, response);
        const QKDataResult result = ReadPostAnswer(response);
        if (handler) handler(result);
    });
}

void QKNetwork::Download(const std::string& url, std::filesystem::path path, QKHandler<QKResult> handler) {
    Send({.url = url, .timeoutSeconds = kDownloadTimeoutSeconds},
         [url, path = std::move(path), handler = std::move(handler)](const HttpResponse& response) {
             LogEnd(url, response);
             const QKResult result = StoreDownload(response, path);
             if (handler) handler(result);
         });
}

void QKNetwork::ObserveReachable(QKHandler<QKReachable> handler) {
    if (handler) Repeat(kObserveSeconds, kObserveSeconds, [handler = std::move(handler)] { handler(Reachable()); });
}

HttpRequest QKNetwork::JsonPost(std::string url, std::string body) {
    return {std::move(url), std::move(body), {"Content-Type: application/json"}, kPostTimeoutSeconds};
}

std::string QKNetwork::Loggable(std::string url) {
    for (const std::string_view parameter : {"&signature=", "?signature="}) {
        const auto at = url.find(parameter);
        // The search for the next '&' starts one past the match, to skip the one that opens the
        // parameter. "h?x=1&signature=ab&y=2" becomes "h?x=1&y=2". When the signature comes last,
        // the length is larger than what is left, and erase stops at the end.
        if (at != std::string::npos) url.erase(at, url.find('&', at + 1) - at);
    }
    return url;
}

void QKNetwork::Send(const HttpRequest& request, std::function<void(const HttpResponse&)> onEnd) {
    StartRoutine(_Await(Http::Send(request), std::move(onEnd)));
}

// Both parameters are taken by value, because the coroutine keeps them over many frames;
// references could outlive what they refer to.
Routine QKNetwork::_Await(std::shared_ptr<const HttpResponse> response,
                          std::function<void(const HttpResponse&)> onEnd) {
    while (!response->isDone) co_yield NextFrame();
    onEnd(*response);
}

}  // namespace yard
