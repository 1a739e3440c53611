/*
 * Answers questions about the program and the Linux machine under it. Processor and memory are
 * read once, when the `DeviceFacts` service is made, while reachability is worked out anew on each
 * call unless a forced answer is set.
 */
#include "engine/system/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/system/Service.h"

namespace yard {
namespace {

/// A value from the first processor's block of "name : value" lines.
std::optional<std::string> ProcessorField(std::string_view name) {
    constexpr std::string_view kSeparator = ": ";
    std::ifstream file("/proc/cpuinfo");
    // The blank line that closes the first processor's block ends the search. A line "cpu MHz :
    // 2400.123" yields "2400.123", all that follows the first separator.
    for (std::string line; std::getline(file, line) && !line.empty();) {
        const auto at = line.find(kSeparator);
        if (line.starts_with(name) && at != std::string::npos) return line.substr(at + kSeparator.size());
    }
    return std::nullopt;
}

bool LeadsOffTheMachine(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

DeviceFacts::DeviceFacts() {
    constexpr long kBytesPerMb = 1 << 20;
    processorType = ProcessorField("model name").value_or(processorType);
    // `atoi` stops at the decimal point, so "2400.123" becomes 2400. Without the field the default
    // stays.
    if (const auto mhz = ProcessorField("cpu MHz")) processorMhz = std::atoi(mhz->c_str());
    processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    memoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMb);
}

std::string Device::AppVersion() {
    return APP_VERSION;
}

std::string Device::AppIdentifier() {
    return "mergeyard";
}

DeviceFacts& Device::Facts() {
    return Service<DeviceFacts>();
}

Reachability Device::NetworkReachability() {
    if (const auto forced = Facts().forcedReachability) return *forced;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::None;
    // Frees the whole list on every return below.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // One running interface with an IP address is enough. Its kind is not examined, so
        // `CarrierNetwork` can only come from `forcedReachability`.
        if (LeadsOffTheMachine(*link)) return Reachability::LocalNetwork;
    }
    return Reachability::None;
}

}  // namespace yard
