// The engine's exceptions, and the guard that keeps one from ending the frame.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace yard {

/// An exception that remembers where it was thrown.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
    const std::string& Trace() const { return m_trace; }

private:
    std::string m_trace;
};

/// Ends the program with this one message and a non-zero exit code, leaving the save as it was.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The caller's stack, one frame a line, innermost first: "Class.Method () (at folder/File.cpp:42)".
std::string CaptureTrace();

/// The name of a type as the source writes it, without the project's namespace.
std::string TypeName(const std::type_info& type);

/// Logs the exception being handled, or hands a `FatalError` to the application.
void ReportCurrentException();

/// Runs a callback; an exception is reported and goes no further.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace yard
