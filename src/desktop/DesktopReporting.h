// The desktop's telemetry client and help centre. Both only write to the event log.
#pragma once

#include "platform/Plugins.h"

namespace yard {

class DesktopTelemetry final : public TelemetryClient {
public:
    explicit DesktopTelemetry(std::string userId) : m_userId(std::move(userId)) {}

    void Connect(const std::string& /*url*/) override { ready.Raise(); }
    void CustomEvent(const std::string& name, const Json& attrs) override;
    void WriteEvent(const std::string& name, const Json& attrs) override { CustomEvent(name, attrs); }
    void SetUserId(const std::string& userId) override { m_userId = userId; }
    void Destroy() override { closed.Raise(); }

private:
    std::string m_userId;
};

/// There is no help desk to reach, so it notes what would have been shown, and to whom.
class DesktopHelpCentre final : public HelpCentre {
public:
    void SetLanguage(const std::string& language) override { m_language = language; }
    void SetUser(const std::string& userId, const std::string& /*name*/, const std::string& /*serverId*/) override {
        m_userId = userId;
    }
    void ShowFAQs() override;

private:
    std::string m_language;
    std::string m_userId;
};

}  // namespace yard
