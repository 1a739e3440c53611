// The game's front to the engine's log. A text given alone is written as it stands, braces included.
#pragma once

#include <string>
#include <string_view>

#include "engine/system/Log.h"

namespace yard {

class SceneObject;

enum class e_LogLevel { Normal = 0, Warning = 1, Error = 2, Exception = 3 };

namespace CLog {

/// Only the levels `Normal`, `Warning` and `Error` write a text.
void Log(e_LogLevel level, const SceneObject* context, std::string_view message);
void Log(e_LogLevel level, const SceneObject* context, const std::exception& message);

void Log(std::string_view text, const SceneObject* context = nullptr);
void LogWarning(std::string_view text, const SceneObject* context = nullptr);
void LogError(std::string_view text, const SceneObject* context = nullptr);
void LogException(const std::exception& exception, const SceneObject* context = nullptr);
/// The game has no message boxes: shows and writes nothing.
inline void MessageBox(std::string_view /*title*/, std::string_view /*message*/) {}

/// At least one format argument, and not a lone context.
template <class... Args>
concept FormatArguments = sizeof...(Args) > 0 && !(std::convertible_to<Args, const SceneObject*> && ...);

template <class... Args>
void LogFormat(e_LogLevel level, const SceneObject* context, fmt::format_string<Args...> format, Args&&... args) {
    Log(level, context, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
requires FormatArguments<Args...>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    yard::Log::Info(format, std::forward<Args>(args)...);
}

template <class... Args>
requires FormatArguments<Args...>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    yard::Log::Warning(format, std::forward<Args>(args)...);
}

template <class... Args>
requires FormatArguments<Args...>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    yard::Log::Error(format, std::forward<Args>(args)...);
}

}  // namespace CLog
}  // namespace yard
