/*
 * Runs web requests on curl's multi interface beside the game. Sending puts a transfer in the
 * client's list; a step in the frame's input phase moves the transfers on, marks ended ones in the
 * response they share with the caller, and drops those that are over. The reference count of that
 * response also tells whether the caller still wants it. A waiting call drives the same step in a
 * loop, so other requests move on and may end meanwhile.
 */
#include "engine/system/Http.h"

#include <curl/curl.h>

#include <list>

#include "engine/system/Application.h"
#include "engine/system/Service.h"

namespace yard {
namespace {

constexpr long kMostRedirects = 8;

// Curl may call this several times for one body. Returning a count other than the bytes given
// would end the transfer with a write error.
std::size_t AppendToBody(char* bytes, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

/// One request, which is part of `multi` for as long as it lives.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, const std::filesystem::path& authorities) : m_multi(multi) {
        for (const std::string& header : request.headers) m_headers = curl_slist_append(m_headers, header.c_str());
        m_headers = curl_slist_append(m_headers, "Expect:");  // no "100-continue" round trip
        curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT, long{request.timeoutSeconds});
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, &response->body);
        if (!authorities.empty()) curl_easy_setopt(m_easy, CURLOPT_CAINFO, authorities.c_str());
        if (request.body) {
            // The size is set first, because the next option copies that many bytes at once;
            // without it, curl would stop at the first zero byte. The copy lets the caller's
            // request go while the transfer runs.
            curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl_easy_setopt(m_easy, CURLOPT_COPYPOSTFIELDS, request.body->data());
        } else {
            // A POST does not follow redirects: its response carries the redirect's own status.
            _FollowRedirects(request.url);
        }
        curl_multi_add_handle(m_multi, m_easy);
    }

    ~Transfer() {
        // The handle leaves the multi handle before it is cleaned up. The header list is freed
        // last, since curl uses it without copying it.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void EndIfNamedBy(const CURLMsg& message) {
        if (message.msg != CURLMSG_DONE || message.easy_handle != m_easy) return;
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        response->status = static_cast<int>(status);
        // A 404 is still a whole answer and sets no network error. Without any answer, the status
        // stays 0.
        response->isNetworkError = message.data.result != CURLE_OK;
        response->isDone = true;
    }

    // A count of 1 means that the transfer holds the last reference, so nobody can read the answer
    // any more.
    bool IsOver() const { return response->isDone || response.use_count() == 1; }

    const std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();

private:
    void _FollowRedirects(std::string_view url) {
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        // A request that began encrypted may not be redirected to plain http.
        if (url.starts_with("https:")) curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    CURLM* m_multi;
    CURL* m_easy = curl_easy_init();
    curl_slist* m_headers = nullptr;
};

class HttpClient {
public:
    HttpClient() {
        Application::Current().AddToFrame(FramePhase::Input, [this] { _Advance(); });
    }

    std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) {
        return m_transfers.emplace_back(m_multi.get(), request, authorities).response;
    }

    void WaitFor(const HttpResponse& response) {
        constexpr int kPollMilliseconds = 100;
        // The first step starts the request, so that the poll has a connection to wait on. The
        // caller must keep its reference, or the transfer would be dropped unfinished.
        for (_Advance(); !response.isDone; _Advance()) {
            curl_multi_poll(m_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    std::filesystem::path authorities;

private:
    void _Advance() {
        if (m_transfers.empty()) return;
        int unusedCount = 0;
        curl_multi_perform(m_multi.get(), &unusedCount);
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &unusedCount)) {
            for (Transfer& transfer : m_transfers) transfer.EndIfNamedBy(*message);
        }
        // Removal waits until the messages are read, because a message does not outlive its
        // handle's place in the multi handle.
        m_transfers.remove_if(std::mem_fn(&Transfer::IsOver));
    }

    // Declared before the transfers, so that it is destroyed after them: their destructors still
    // use it.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), curl_multi_cleanup};
    std::list<Transfer> m_transfers;
};

}  // namespace

std::shared_ptr<const HttpResponse> Http::Send(const HttpRequest& request) {
    return Service<HttpClient>().Send(request);
}

HttpResponse Http::SendAndWait(const HttpRequest& request) {
    const auto response = Send(request);
    Service<HttpClient>().WaitFor(*response);
    return *response;
}

std::string Http::PercentEncode(std::string_view text) {
    if (text.empty()) return {};  // to curl, length 0 means "up to the terminator"
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

void Http::TrustAuthorities(std::filesystem::path file) {
    Service<HttpClient>().authorities = std::move(file);
}

}  // namespace yard
