/*
 * Sends texts and exceptions to the engine's log together with the path of the scene object they
 * concern. The overloads that take a level only choose among the named functions, which do the
 * writing, so a change to how an entry is written belongs in those.
 */
#include "core/io/CLog.h"

#include "engine/scene/SceneObject.h"

namespace yard::CLog {
namespace {

// A null context is allowed and gives an empty path.
std::string PathOf(const SceneObject* context) {
    return context ? context->Path() : std::string();
}

}  // namespace

void Log(e_LogLevel level, const SceneObject* context, std::string_view message) {
    if (level == e_LogLevel::Normal) Log(message, context);
    if (level == e_LogLevel::Warning) LogWarning(message, context);
    if (level == e_LogLevel::Error) LogError(message, context);
}

void Log(e_LogLevel level, const SceneObject* context, const std::exception& message) {
    if (level == e_LogLevel::Exception) {
        LogException(message, context);
    } else {
        // At any other level the exception is reduced to its `what()` text and follows the text
        // route, so `Warning` yields an ordinary warning.
        Log(level, context, message.what());
    }
}

void Log(std::string_view text, const SceneObject* context) {
    yard::Log::Write(LogLevel::Info, std::string(text), PathOf(context));
}

void LogWarning(std::string_view text, const SceneObject* context) {
    yard::Log::Write(LogLevel::Warning, std::string(text), PathOf(context));
}

void LogError(std::string_view text, const SceneObject* context) {
    yard::Log::Write(LogLevel::Error, std::string(text), PathOf(context));
}

void LogException(const std::exception& exception, const SceneObject* context) {
    yard::Log::Exception(exception, PathOf(context));
}

}  // namespace yard::CLog
