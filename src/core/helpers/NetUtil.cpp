/*
 * Finds this machine's address, fetches pages as UTF-8 and converts IPv4 addresses between text
 * and number. `ParseAddress` is the one judge of what counts as an IPv4 address, both for the
 * search in a page and for `IP2Long`. System failures come back as an absent or empty result, and
 * `IP2Long` alone throws.
 */
#include "core/helpers/NetUtil.h"

#include <arpa/inet.h>
#include <iconv.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <unistd.h>

#include "core/helpers/StringEx.h"
#include "core/helpers/WebClientWithTimeout.h"
#include "engine/system/Error.h"
#include "engine/system/Http.h"
#include "engine/system/Log.h"

namespace yard::Util {
namespace {

constexpr char kBrowserHeader[] = "User-Agent: Mozilla/5.0 (X11; Linux x86_64)";

// Opening a datagram socket sends nothing; it fails when the system lacks the family. The
// descriptor is closed within the same expression, and only if it was opened.
bool IsSupported(int family) {
    const int probe = socket(family, SOCK_DGRAM, 0);
    return probe >= 0 && close(probe) == 0;
}

// The system's parser demands four decimal parts. Its result is in network order, so `ntohl` is
// needed to put the first part in the top eight bits on any machine.
std::optional<std::uint32_t> ParseAddress(const std::string& text) {
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) return std::nullopt;
    return ntohl(address.s_addr);
}

std::optional<std::string> ToUtf8(std::string bytes, const std::string& encoding) {
    constexpr std::size_t kMostGrowth = 4;
    const iconv_t converter = iconv_open("UTF-8", encoding.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // A character takes at most four bytes in UTF-8, so this has room even when each input byte is
    // a character of its own.
    std::string text(bytes.size() * kMostGrowth, '\0');
    char* in = bytes.data();
    char* out = text.data();
    std::size_t inLeft = bytes.size();
    std::size_t outLeft = text.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // Input left over means the conversion stopped early, for instance at bytes invalid in that
    // encoding; the partial text is dropped.
    if (inLeft > 0) return std::nullopt;
    return text.substr(0, text.size() - outLeft);
}

}  // namespace

std::optional<std::string> GetIP(ADDRESSFAM Addfam) {
    const int family = Addfam == ADDRESSFAM::IPv6 ? AF_INET6 : AF_INET;
    if (!IsSupported(family)) return std::nullopt;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return "";
    // Frees the whole list on every way out, including the return inside the loop.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before the
        // family.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != family) continue;
        char text[NI_MAXHOST];
        const socklen_t size = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        if (getnameinfo(entry->ifa_addr, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) continue;
        if (!std::string_view(text).starts_with("127.")) return text;
    }
    return "";
}

std::string HttpGetPageHtml(const std::string& url, const std::string& encoding) {
    const HttpResponse response = WebClientWithTimeout().DownloadData({.url = url, .headers = {kBrowserHeader}});
    const auto text = response.IsError() ? std::nullopt : ToUtf8(response.body, encoding);
    if (!text) Log::Error("cannot read {} as {} (status {})", url, encoding, response.status);
    return text.value_or("");
}

std::string GetIPFromHtml(const std::string& pageHtml) {
    constexpr std::size_t kParts = 4;
    for (std::size_t start = 0; (start = pageHtml.find_first_of("0123456789", start)) != pageHtml.npos;) {
        const std::size_t end = pageHtml.find_first_not_of("0123456789.", start);
        const auto parts = StringEx::Split(std::string_view(pageHtml).substr(start, end - start), '.');
        // Slides a window of four parts along the run: with five parts it tries the first to the
        // fourth, then the second to the fifth, so a bad leading part does not hide an address.
        for (std::size_t i = 0; i + kParts <= parts.size(); ++i) {
            // The parts are views into the same page, so the range from the first to the last
            // includes the dots between them.
            std::string candidate(parts[i].begin(), parts[i + kParts - 1].end());
            if (ParseAddress(candidate)) return candidate;
        }
        start = end;
    }
    return {};
}

std::uint32_t IP2Long(const std::string& ip) {
    if (const auto address = ParseAddress(ip)) return *address;
    throw Error(fmt::format("\"{}\" is not an IPv4 address", ip));
}

std::string long2ip(std::uint32_t ipLong) {
    // Shifts bind tighter than `&`, so each byte is moved down and then masked: 0x01020304 gives
    // 1, 2, 3 and 4.
    return fmt::format("{}.{}.{}.{}", ipLong >> 24, ipLong >> 16 & 255, ipLong >> 8 & 255, ipLong & 255);
}

}  // namespace yard::Util
