/*
 * Writes telemetry events and help requests to the event log, each with the user id held at that
 * moment.
 */
#include "desktop/DesktopReporting.h"

#include "core/io/Json.h"
#include "desktop/EventLog.h"
#include "engine/system/Service.h"

namespace yard {

void DesktopTelemetry::CustomEvent(const std::string& name, const Json& attrs) {
    Service<EventLog>().Append("telemetry", name, {{"user", m_userId}, {"attrs", attrs}});
}

void DesktopHelpCentre::ShowFAQs() {
    Service<EventLog>().Append("help", "faq", {{"user", m_userId}, {"language", m_language}});
}

}  // namespace yard
