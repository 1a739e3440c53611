// The shared helpers that deal with addresses and web pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace yard::Util {

enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };

/// This machine's first address that is not its IPv4 loopback; empty when it has none. Nothing where the system
/// lacks the family.
std::optional<std::string> GetIP(ADDRESSFAM Addfam);
/// Blocks for up to five seconds. Answers UTF-8; empty, after an error entry, on any failure.
std::string HttpGetPageHtml(const std::string& url, const std::string& encoding);
/// The first dotted IPv4 address in the text, or empty.
std::string GetIPFromHtml(const std::string& pageHtml);
/// The first byte is the most significant. Throws an `Error` for a text that is no IPv4 address.
std::uint32_t IP2Long(const std::string& ip);
std::string long2ip(std::uint32_t ipLong);

}  // namespace yard::Util
