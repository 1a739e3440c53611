// Drives the telemetry client. Without one, every call is logged and dropped.
#pragma once

#include "core/access/Singleton.h"
#include "platform/Plugins.h"

namespace yard {

class QKRUMHelper : public Singleton<QKRUMHelper> {
public:
    static QKRUMHelper& Instance() { return instance(); }

    /// Makes and connects the client if the configuration has an account for it.
    void Init();
    void Connect();
    /// Sends the event with the attributes that say who sent it.
    void TraceEvent(const std::string& eventName, Json attrs);
    /// Sends the event as it is.
    void WriteEvent(const std::string& eventName, const Json& attrs);
    /// Heeded only when the configuration leaves the user id to the game.
    void SetUserId(const std::string& userId);
    void SetClientId(const std::string& clientId);
    void Destroy();

private:
    bool _CheckClient() const;
    void _LogClientNotices();
    void _Identify(std::string_view kind, const std::string& id);

    std::unique_ptr<TelemetryClient> m_client;
};

}  // namespace yard
