/*
 * Filters the event log's file by source and picks single fields out of the events that are left.
 */
#include "support/LoggedEvents.h"

#include <fstream>

#include "desktop/EventLog.h"
#include "engine/system/Files.h"
#include "engine/system/Service.h"
#include "platform/sdk/records/QKEnums.h"

namespace yard {

std::vector<Json> LoggedEvents(std::string_view source) {
    // Events may still wait in the log's buffer, and the loop below reads the file straight from
    // disk.
    Service<EventLog>().Flush();
    std::vector<Json> events;
    std::ifstream file(Files::SaveDir() / EventLog::kFileName);
    for (std::string line; std::getline(file, line);) {
        if (Json event = ParseJson(line); event["source"] == source) events.push_back(std::move(event));
    }
    return events;
}

std::vector<std::string> TracedParameters(std::string_view eventName) {
    std::vector<std::string> parameters;
    for (Json& event : LoggedEvents("analytics")) {
        // Keeping to one channel stops an event that is traced on several from counting more than
        // once.
        const bool isFirstChannel = event["channel"] == static_cast<int>(QKEventType::FB);
        if (isFirstChannel && event["name"] == eventName) parameters.push_back(JsonText(event["params"]));
    }
    return parameters;
}

std::vector<std::string> LoggedKpis() {
    std::vector<std::string> names;
    for (Json& event : LoggedEvents("telemetry")) {
        // Other telemetry events are skipped, so that the attribute is read from "kpi" events
        // alone.
        if (event["name"] == "kpi") names.push_back(event["attrs"]["msg_type"]);
    }
    return names;
}

}  // namespace yard
