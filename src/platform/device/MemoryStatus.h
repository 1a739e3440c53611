// Free space on the device's external storage.
#pragma once

#include <cstdint>

namespace yard::MemoryStatus {

inline constexpr char kNativeClass[] = "vrem.com.commonlibrary.MemoryStatus";
inline constexpr std::int64_t ERROR = -1;

/// In bytes; `ERROR`, after an error entry, when the device does not say.
std::int64_t GetAvailableExternalMemorySize();

}  // namespace yard::MemoryStatus
