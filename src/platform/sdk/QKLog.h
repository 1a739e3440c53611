// The SDK's own lines in the engine's log.
#pragma once

#include <string_view>

#include "engine/system/Log.h"

namespace yard::QKLog {

inline void Log(std::string_view message) {
    yard::Log::Info("__[QKSDK]__  {}", message);
}

}  // namespace yard::QKLog
