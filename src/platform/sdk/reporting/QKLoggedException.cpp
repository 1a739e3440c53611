/*
 * Builds the crash record from a name, message and trace, or from a caught exception.
 */
#include "platform/sdk/reporting/QKLoggedException.h"

#include "engine/system/Error.h"

namespace yard {

QKLoggedException::QKLoggedException(std::string name, const std::string& message, std::string stackTrace)
    : std::runtime_error(message),
      Name(std::move(name)),
      CustomStackTrace(std::move(stackTrace)),
      ParsedStackTrace(StackTraceParser::ParseStackTraceString(CustomStackTrace)) {}

QKLoggedException QKLoggedException::FromException(const std::exception& exception) {
    if (const auto* logged = dynamic_cast<const QKLoggedException*>(&exception)) return *logged;
    const auto* traced = dynamic_cast<const Error*>(&exception);
    const std::string type = TypeName(typeid(exception));
    // Cuts the namespace but not the template arguments: "yard::Box<yard::Item>" becomes
    // "Box<yard::Item>".
    return {type.substr(type.rfind(':', type.find('<')) + 1), exception.what(), traced ? traced->Trace() : ""};
}

}  // namespace yard
