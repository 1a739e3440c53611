// An error as the crash reporter records it.
#pragma once

#include <stdexcept>

#include "platform/sdk/reporting/StackTraceParser.h"

namespace yard {

class QKLoggedException : public std::runtime_error {
public:
    QKLoggedException(std::string name, const std::string& message, std::string stackTrace);

    static QKLoggedException FromException(const std::exception& exception);

    std::string Name;
    std::string CustomStackTrace;
    std::vector<StackFrame> ParsedStackTrace;
};

}  // namespace yard
