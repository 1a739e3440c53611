/*
 * Sends each log entry to standard error, if its level is high enough, and to the listeners. An
 * entry from the main thread reaches the listeners at once; one from another thread waits in a
 * list until the main thread delivers it. One shared sink holds the listeners, the waiting entries
 * and the error count, and its mutex is held while listeners run.
 */
#include "engine/system/Log.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/scene/Signal.h"
#include "engine/system/Error.h"
#include "engine/system/Service.h"

namespace yard::Log {
namespace {

struct Sink {
    // Recursive, since a listener may itself write to the log while the entry that it hears still
    // holds the lock.
    std::recursive_mutex mutex;
    Signal<const LogEntry&> listeners;
    LogLevel printLevel = LogLevel::Warning;
    int errorCount = 0;
    // The thread that creates the sink counts as the main thread.
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<LogEntry> undelivered;
};

void Print(const LogEntry& entry) {
    // Indexed by level, so the order must match LogLevel.
    constexpr const char* kLevelNames[] = {"info", "warning", "error", "exception"};
    std::string text = fmt::format("{}: {}", kLevelNames[static_cast<int>(entry.level)], entry.message);
    if (!entry.context.empty()) text += fmt::format(" [{}]", entry.context);
    text += '\n';
    if (entry.level == LogLevel::Exception) text += entry.trace;
    std::fputs(text.c_str(), stderr);
}

void Publish(const LogEntry& entry) {
    Sink& sink = Service<Sink>();
    const std::lock_guard lock(sink.mutex);
    if (entry.level >= LogLevel::Error) ++sink.errorCount;
    if (entry.level >= sink.printLevel) Print(entry);
    if (std::this_thread::get_id() != sink.mainThread) return sink.undelivered.push_back(entry);
    sink.listeners.Raise(entry);
}

}  // namespace

void Write(LogLevel level, std::string message, std::string context) {
    Publish({level, std::move(message), level >= LogLevel::Error ? CaptureTrace() : "", std::move(context)});
}

void Exception(const std::exception& exception, std::string context) {
    const auto* traced = dynamic_cast<const yard::Error*>(&exception);
    Publish({LogLevel::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()),
             traced ? traced->Trace() : CaptureTrace(), std::move(context)});
}

void Listen(const Tracked& owner, std::function<void(const LogEntry&)> listener) {
    Sink& sink = Service<Sink>();
    const std::lock_guard lock(sink.mutex);
    sink.listeners.Connect(owner, std::move(listener));
}

void StopListening(const Tracked& owner) {
    Sink& sink = Service<Sink>();
    const std::lock_guard lock(sink.mutex);
    sink.listeners.Disconnect(owner);
}

void SetPrintLevel(LogLevel level) {
    Service<Sink>().printLevel = level;
}

void DeliverFromOtherThreads() {
    Sink& sink = Service<Sink>();
    const std::lock_guard lock(sink.mutex);
    // The list is emptied before the first listener runs, so no entry is delivered twice.
    for (const LogEntry& entry : std::exchange(sink.undelivered, {})) sink.listeners.Raise(entry);
}

int ErrorCount() {
    return Service<Sink>().errorCount;
}

}  // namespace yard::Log
