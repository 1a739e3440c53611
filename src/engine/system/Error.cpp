#include "engine/system/Error.h"

#define BOOST_STACKTRACE_USE_BACKTRACE
#define BOOST_STACKTRACE_BACKTRACE_FORCE_STATIC
#include <boost/core/demangle.hpp>
#include <boost/stacktrace.hpp>
#include <filesystem>
#include <mutex>

#include "engine/system/Application.h"
#include "engine/system/Log.h"

namespace yard {
namespace {

constexpr std::size_t kDeepestTrace = 24;

std::string WithoutProjectNamespace(std::string name) {
    constexpr std::string_view kPrefix = "yard::";
    for (auto at = name.find(kPrefix); at != std::string::npos; at = name.find(kPrefix, at)) {
        name.erase(at, kPrefix.size());
    }
    return name;
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), m_trace(CaptureTrace()) {}

std::string CaptureTrace() {
    static std::mutex symbolTable;
    const std::lock_guard lock(symbolTable);
    std::string trace;
    for (const auto& frame : boost::stacktrace::stacktrace(1, kDeepestTrace)) {
        const std::string file = std::filesystem::path(frame.source_file()).filename();
        if (file.empty()) continue;
        trace += fmt::format("{} (at {}:{})\n", WithoutProjectNamespace(frame.name()), file, frame.source_line());
    }
    return trace;
}

std::string TypeName(const std::type_info& type) {
    return WithoutProjectNamespace(boost::core::demangle(type.name()));
}

void ReportCurrentException() {
    try {
        throw;
    } catch (const FatalError& fatal) {
        Application::Current().Fail(fatal.what());
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Write(LogLevel::Exception, "unknown exception");
    }
}

}  // namespace yard
