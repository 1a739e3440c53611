// Turns the text of a stack trace into the frames of a crash record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yard {

struct StackFrame {
    std::string className;
    std::string method;
    /// The class when the line names no file.
    std::string file;
    std::string line;
    std::string symbol;

    bool operator==(const StackFrame&) const = default;
};

namespace StackTraceParser {

inline const std::string FrameArgsRegex = R"(\s?\(.*\))";
inline const std::string FrameRegexWithoutFileInfo = R"((?<class>[^\s]+)\.(?<method>[^\s\.]+))" + FrameArgsRegex;
inline const std::string FrameRegexWithFileInfo = FrameRegexWithoutFileInfo + R"( .*[/|\\](?<file>.+):(?<line>\d+))";
/// What a trace says where it knows no file.
inline constexpr std::string_view MonoFilenameUnknownString = "<filename unknown>";
/// Between the lines of a trace.
inline constexpr char StringDelimiters[] = {'\n'};

/// Lines that are not frames are left out.
std::vector<StackFrame> ParseStackTraceString(std::string_view stackTrace);
std::optional<StackFrame> ParseFrameString(const std::string& pattern, std::string_view line);

}  // namespace StackTraceParser
}  // namespace yard
