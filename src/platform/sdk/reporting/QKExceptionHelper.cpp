/*
 * Two hooks feed one recorder: a log listener splits an error message into a name and a reason,
 * and a terminate handler takes the exception that is ending the program. Both build a
 * QKLoggedException, which parses its stack trace, and pass it to RecordCustomException, which
 * hands the frames to QKInternal as JSON text. Making the CrashHooks service puts both hooks in
 * place.
 */
#include "platform/sdk/reporting/QKExceptionHelper.h"

#include "core/helpers/StringEx.h"
#include "core/io/Json.h"
#include "engine/system/Device.h"
#include "engine/system/Error.h"
#include "engine/system/Service.h"
#include "platform/sdk/QKInternal.h"
#include "platform/sdk/QKLog.h"

namespace yard::QKExceptionHelper {
namespace {

/// In place from its making until the application ends.
class CrashHooks : public Tracked {
public:
    // The handler that was set before is kept, to be called after recording and put back by the
    // destructor.
    CrashHooks() : m_previous(std::set_terminate(_RecordAndTerminate)) {
        Log::Listen(*this, [](const LogEntry& entry) { HandleLog(entry.message, entry.trace, entry.level); });
        QKLog::Log("Regist Exception handler in Velto " + Device::AppVersion());
    }

    ~CrashHooks() { std::set_terminate(m_previous); }

private:
    static void _RecordAndTerminate() {
        // A terminate handler is a plain function with no object of its own, so it finds the
        // earlier handler through the service.
        const std::terminate_handler previous = Service<CrashHooks>().m_previous;
        try {
            // Rethrowing is how the type of the current exception is found. Terminate can also run
            // with no exception, and then nothing is recorded.
            if (std::current_exception()) throw;
        } catch (const std::exception& exception) {
            HandleException(exception);
        } catch (...) {
            // Nothing can be said about it; the runtime's own handler names its type.
        }
        previous();
    }

    std::terminate_handler m_previous;
};

std::string FramesAsJson(const std::vector<StackFrame>& frames) {
    Json list = Json::array();
    for (const StackFrame& frame : frames) {
        list.push_back({{"class", frame.className},
                        {"method", frame.method},
                        {"file", frame.file},
                        {"line", frame.line},
                        {"symbol", frame.symbol}});
    }
    return JsonText(list);
}

}  // namespace

void RegistExceptionHandler() {
    Service<CrashHooks>();
}

void HandleException(const std::exception& exception) {
    RecordCustomException(QKLoggedException::FromException(exception));
}

void HandleLog(const std::string& message, const std::string& stackTrace, LogLevel type) {
    if (type < LogLevel::Error) return;
    const auto [name, reason] = GetMessageParts(message);
    RecordCustomException({name, reason, stackTrace});
}

std::pair<std::string, std::string> GetMessageParts(const std::string& message) {
    const std::string_view text = message;
    const auto colon = text.find(':');
    const std::string_view name = StringEx::Trim(text.substr(0, colon));
    // "LoadError: no file" gives "LoadError" and "no file". "cannot load: no file" has a space
    // before the colon, so the whole text stays the message.
    if (colon == text.npos || name.find(' ') != name.npos) return {"Exception", message};
    return {std::string(name), std::string(StringEx::Trim(text.substr(colon + 1)))};
}

void LogException(const QKLoggedException& exception) {
    RecordCustomException(exception);
}

void RecordCustomException(const QKLoggedException& exception) {
    // Per thread: the end of the program may be recorded from any thread, while the main one records an error.
    thread_local bool isRecording = false;
    // Recording may itself log an error, which would come back here through HandleLog and recurse
    // without end.
    if (std::exchange(isRecording, true)) return;
    Guarded([&] {
        QKInternal::RecordException(exception.Name, exception.what(), FramesAsJson(exception.ParsedStackTrace));
    });
    isRecording = false;
}

}  // namespace yard::QKExceptionHelper
