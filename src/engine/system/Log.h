// The one log: standard error, plus listeners that hear every entry.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>

#include "engine/scene/Ref.h"

namespace yard {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    /// Empty below the error level.
    std::string trace;
    /// Path of the scene object that the entry is about, if any.
    std::string context;
};

namespace Log {

/// Safe on any thread. Listeners run on the main thread: they hear another thread's entry in the next frame.
void Write(LogLevel level, std::string message, std::string context = {});
void Exception(const std::exception& exception, std::string context = {});

/// Hears every entry for as long as `owner` lives.
void Listen(const Tracked& owner, std::function<void(const LogEntry&)> listener);
void StopListening(const Tracked& owner);

/// The lowest level that reaches standard error; warnings by default.
void SetPrintLevel(LogLevel level);
/// Error and exception entries since the application started.
int ErrorCount();
/// The application's side: once a frame.
void DeliverFromOtherThreads();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
}  // namespace yard
