/*
 * Turns exceptions and stack frames into readable reports. An `Error` captures its trace while it
 * is being constructed, when the throwing functions are still on the stack. `CaptureTrace` keeps
 * the frames from the project's own sources and shortens each symbol through `FrameName`.
 * `ReportCurrentException` sends a fatal error to the application and anything else to the log.
 */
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

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is not itself replaced again.
    // `from` must not be empty, since an empty text is found everywhere.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string WithoutProjectNamespace(std::string name) {
    return Replaced(std::move(name), "yard::", "");
}

/// Drops parameter lists, template arguments and the compiler's notes, however they nest.
std::string WithoutBrackets(std::string_view name) {
    constexpr std::string_view kOpening = "<([{";
    constexpr std::string_view kClosing = ">)]}";
    std::string plain;
    int depth = 0;
    for (const char c : name) {
        if (kOpening.find(c) != std::string_view::npos) {
            ++depth;
        } else if (kClosing.find(c) != std::string_view::npos) {
            // Held at zero, so that an unmatched closing sign, such as the one in "operator->",
            // does not upset the depth for the rest of the name.
            depth = std::max(depth - 1, 0);
        } else if (depth == 0) {
            plain += c;
        }
    }
    return plain;
}

/// "Class.Method". The file stands in for the class where the symbol names none.
std::string FrameName(const std::string& symbol, const std::filesystem::path& file) {
    // "yard::Scenes::Load(int) const::{lambda(int)#1}::operator()(int) const" loses its namespace,
    // then its brackets and " const", which leaves "Scenes::Load::::operator". That becomes
    // "Scenes::Load::operator" and in the end "Scenes.Load".
    std::string name = Replaced(WithoutProjectNamespace(symbol), "(anonymous namespace)::", "");
    name = Replaced(Replaced(WithoutBrackets(name), " const", ""), "::::", "::");
    // A dropped note such as "[clone .cold]" leaves a space at the end. It has to go first, or the
    // next line would take the whole name for a return type.
    name.erase(name.find_last_not_of(' ') + 1);
    name.erase(0, name.rfind(' ') + 1);  // the return type
    // Cuts a suffix such as ".part.0" while a dot can still mean nothing else; only then do the
    // scopes get their dots.
    name = Replaced(name.substr(0, name.find('.')), "::", ".");
    if (name.ends_with(".operator")) name.resize(name.rfind('.'));  // a lambda goes by the function around it
    if (name.empty()) name = "unnamed";
    return name.find('.') == std::string::npos ? fmt::format("{}.{}", file.stem().string(), name) : name;
}

bool IsOwnSource(const std::filesystem::path& file) {
    return file.has_parent_path() && !file.string().starts_with("/usr/") &&
           (file.extension() == ".cpp" || file.extension() == ".h") &&
           file.string().find("sysdeps") == std::string::npos;
}

/// A trace begins where the error arose, not where it was written down.
bool IsReportingCode(const std::filesystem::path& file) {
    return file.stem() == "Error" || file.stem() == "Log";
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message), m_trace(CaptureTrace()) {}

std::string CaptureTrace() {
    static std::mutex symbolTable;
    const std::lock_guard lock(symbolTable);
    std::string trace;
    for (const auto& frame : boost::stacktrace::stacktrace(1, kDeepestTrace)) {
        const std::filesystem::path file = frame.source_file();
        // Reporting code is passed over only until the first line is written; further out it is
        // listed like the rest.
        if (!IsOwnSource(file) || (trace.empty() && IsReportingCode(file))) continue;
        trace += fmt::format("{} () (at {}/{}:{})\n", FrameName(frame.name(), file),
                             file.parent_path().filename().string(), file.filename().string(), frame.source_line());
    }
    return trace;
}

std::string TypeName(const std::type_info& type) {
    return WithoutProjectNamespace(boost::core::demangle(type.name()));
}

void ReportCurrentException() {
    try {
        // Rethrows what is being handled, so this must be called from inside a catch block; with
        // no exception in flight the program would terminate. `FatalError` is caught before
        // `std::exception`, its base, which would otherwise take it.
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
