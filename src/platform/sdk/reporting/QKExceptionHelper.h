// Crash reporting: sends every logged error, and the exception that ends the program, to the native side.
#pragma once

#include <utility>

#include "engine/system/Log.h"
#include "platform/sdk/reporting/QKLoggedException.h"

namespace yard::QKExceptionHelper {

/// Installs the hooks, once.
void RegistExceptionHandler();
void HandleException(const std::exception& exception);
/// Only errors and exceptions are recorded.
void HandleLog(const std::string& message, const std::string& stackTrace, LogLevel type);
/// Name and message of "Name: message"; any other text is the message of an "Exception".
std::pair<std::string, std::string> GetMessageParts(const std::string& message);
void LogException(const QKLoggedException& exception);
/// An error that comes up while another is being recorded is not recorded.
void RecordCustomException(const QKLoggedException& exception);

}  // namespace yard::QKExceptionHelper
