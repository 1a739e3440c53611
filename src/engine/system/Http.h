// Web requests that run beside the game and end between its frames, on the main thread.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yard {

struct HttpRequest {
    /// http or https only; certificates are always checked.
    std::string url;
    /// Present: a POST of exactly these bytes. Absent: a GET.
    std::optional<std::string> body;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    int timeoutSeconds = 10;
};

struct HttpResponse {
    static constexpr int kOk = 200;
    static constexpr int kFirstErrorStatus = 400;

    bool isDone = false;
    /// No whole answer came: no connection, a refused certificate, a time-out, a body cut short.
    bool isNetworkError = false;
    int status = 0;
    std::string body;

    bool IsError() const { return isNetworkError || status >= kFirstErrorStatus; }
};

namespace Http {

/// Look at `isDone` on later frames. Letting go of the response abandons the request.
std::shared_ptr<const HttpResponse> Send(const HttpRequest& request);
/// Holds up the frame until the request has ended.
HttpResponse SendAndWait(const HttpRequest& request);
/// `text` made safe for a part of an address.
std::string PercentEncode(std::string_view text);
/// Trusts the authorities in this PEM file in place of the system's.
void TrustAuthorities(std::filesystem::path file);

}  // namespace Http
}  // namespace yard
