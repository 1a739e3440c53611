// Reads back what the running game has written to events.jsonl.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/io/Json.h"

namespace yard {

/// The lines from one source ("analytics", "telemetry", "crash", "help"), oldest first, earlier runs included.
std::vector<Json> LoggedEvents(std::string_view source);
/// The parameters, as JSON texts, of each time the game traced that analytics event.
std::vector<std::string> TracedParameters(std::string_view eventName);
/// The "msg_type" of each key performance event.
std::vector<std::string> LoggedKpis();

}  // namespace yard
