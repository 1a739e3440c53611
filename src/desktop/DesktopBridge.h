// The desktop's side of the SDK bridge: a guest login, the test store and the event log, and a polite no to the rest.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/system/Native.h"
#include "platform/sdk/records/QKResults.h"

namespace yard {

class DesktopBridge final : public NativeObject, public Tracked {
public:
    DesktopBridge();

private:
    void _DefineQueries();
    void _DefinePassport();
    void _DefinePayment();
    void _DefineReporting();
    void _DefineUnavailable();

    void _AnswerPassport(QKPassportHandlerType type, const QKPassportResult& result);
    /// A phone's answer is never there before the call has returned.
    void _AnswerLater(std::string callback, std::string text);
};

}  // namespace yard
