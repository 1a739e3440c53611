// Posts single analytics events straight to the configured real-time endpoint, at a signed address.
#pragma once

#include "engine/scene/Component.h"
#include "platform/sdk/records/QKResults.h"

namespace yard {

class QKRTBIHelper final : public Component {
public:
    static QKRTBIHelper& Instance();

    /// The post leaves a frame later. With no endpoint configured it ends in a net error. `handler` may be empty.
    void TraceEvent(const std::string& tag, bool gzip, const Json& payload, QKHandler<QKResult> handler);

private:
    Routine _RTBIPOST(std::string url, bool gzip, std::string body, QKHandler<QKResult> handler);
};

}  // namespace yard
