// The SDK's own web requests, and whether there is a network to make them on. Handlers may be empty.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/system/Http.h"
#include "platform/sdk/records/QKResults.h"

namespace yard {

enum class QKReachable { None = 0, Wifi = 1, WWAN = 2 };

struct QKDataResult : QKResult {
    QKText Payload;
    Json Data;
};
BOOST_DESCRIBE_STRUCT(QKDataResult, (QKResult), (Payload, Data))

class QKNetwork final : public Component {
public:
    static QKNetwork& Instance();
    static QKReachable Reachable();

    void POST(const std::string& url, const Json& content, QKHandler<QKDataResult> handler);
    /// The file at `path` is replaced only once the new one is whole.
    void Download(const std::string& url, std::filesystem::path path, QKHandler<QKResult> handler);
    /// Tells `handler` once a second, for good.
    void ObserveReachable(QKHandler<QKReachable> handler);

    // For the rest of the SDK.

    static HttpRequest JsonPost(std::string url, std::string body);
    /// `url` without its signature.
    static std::string Loggable(std::string url);
    void Send(const HttpRequest& request, std::function<void(const HttpResponse&)> onEnd);

private:
    Routine _Await(std::shared_ptr<const HttpResponse> response, std::function<void(const HttpResponse&)> onEnd);
};

}  // namespace yard
