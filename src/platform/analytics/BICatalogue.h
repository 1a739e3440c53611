// What each analytics event is called and what it carries.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "core/events/Args.h"
#include "platform/analytics/BIEventType.h"

namespace yard::BICatalogue {

const std::string& Name(BIEventType type);
/// Read from `args` and from the games as they stand now. Throws when `args` lacks what the event reads.
nlohmann::ordered_json Parameters(BIEventType type, const Args& args);

}  // namespace yard::BICatalogue
