/*
 * Splits a trace into lines and reads a frame from each line that one of two patterns matches
 * exactly once. Pattern wraps PCRE2 and holds its latest match as offsets into a view of the text,
 * so groups must be read before the next search and while that text is alive.
 */
#include "platform/sdk/reporting/StackTraceParser.h"

// PCRE2 needs the width before its header is included; 8 makes a code unit one byte, as in
// std::string.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "core/helpers/StringEx.h"

namespace yard::StackTraceParser {
namespace {

/// A compiled pattern and its latest match. One that does not compile matches nothing.
class Pattern {
public:
    explicit Pattern(const std::string& source) {
        int error = 0;
        PCRE2_SIZE errorOffset = 0;
        m_code.reset(pcre2_compile(_Units(source.data()), source.size(), 0, &error, &errorOffset, nullptr));
        if (m_code) m_match.reset(pcre2_match_data_create_from_pattern(m_code.get(), nullptr));
    }

    bool Search(std::string_view text, std::size_t from = 0) {
        m_text = text;
        // PCRE2 gives a negative number for no match or an error, and a positive one for a match.
        return m_code &&
               pcre2_match(m_code.get(), _Units(text.data()), text.size(), from, 0, m_match.get(), nullptr) > 0;
    }

    // The second search starts where the first match ended.
    bool MatchesOnce(std::string_view text) { return Search(text) && !Search(text, _Bounds()[1]); }

    std::optional<std::string> Group(const char* name) const {
        // The number is negative when the pattern has no group of that name, as with "file" in the
        // plainer pattern.
        const int group = pcre2_substring_number_from_name(m_code.get(), _Units(name));
        if (group < 0 || _Bounds()[2 * group] == PCRE2_UNSET) return std::nullopt;
        const PCRE2_SIZE* bounds = _Bounds() + 2 * group;
        return std::string(m_text.substr(bounds[0], bounds[1] - bounds[0]));
    }

private:
    static PCRE2_SPTR _Units(const char* text) { return reinterpret_cast<PCRE2_SPTR>(text); }
    const PCRE2_SIZE* _Bounds() const { return pcre2_get_ovector_pointer(m_match.get()); }

    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> m_code{nullptr, pcre2_code_free};
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> m_match{nullptr, pcre2_match_data_free};
    std::string_view m_text;
};

std::string SymbolOf(std::string_view line) {
    // "Foo.Bar () (at x.cs:3)" gives "Foo.Bar ()": the cut also drops the space before the
    // bracket.
    const auto at = line.find("(at");
    return at == std::string_view::npos || at == 0 ? "" : std::string(line.substr(0, at - 1));
}

std::optional<StackFrame> ParseFrame(Pattern& pattern, std::string_view line) {
    // MatchesOnce ends on a search that failed, so the match is made again here before its groups
    // are read.
    if (!pattern.Search(line)) return std::nullopt;
    const auto className = pattern.Group("class");
    const auto method = pattern.Group("method");
    if (!className || !method) return std::nullopt;
    StackFrame frame{*className, *method, *className, "0", SymbolOf(line)};
    // With a pattern that has no file group, this test passes but both fallbacks keep the
    // defaults: the class as file and "0" as line.
    if (const auto file = pattern.Group("file"); file != MonoFilenameUnknownString) {
        frame.file = file.value_or(frame.file);
        frame.line = pattern.Group("line").value_or(frame.line);
    }
    return frame;
}

}  // namespace

std::vector<StackFrame> ParseStackTraceString(std::string_view stackTrace) {
    Pattern withFile(FrameRegexWithFileInfo);
    Pattern withoutFile(FrameRegexWithoutFileInfo);
    std::vector<StackFrame> frames;
    for (const std::string_view line : StringEx::Split(stackTrace, StringDelimiters[0])) {
        // The file pattern goes first, because the plainer one also matches lines that name a file
        // and would lose it. "Foo.Bar (int x) (at Assets/Foo.cs:12)" yields file "Foo.cs" and line
        // "12".
        Pattern& pattern = withFile.MatchesOnce(line) ? withFile : withoutFile;
        if (!pattern.MatchesOnce(line)) continue;
        if (auto frame = ParseFrame(pattern, line)) frames.push_back(std::move(*frame));
    }
    return frames;
}

// Takes the first match, even if the pattern would match the line again. The pattern must name the
// groups "class" and "method", or no frame comes back.
std::optional<StackFrame> ParseFrameString(const std::string& pattern, std::string_view line) {
    Pattern compiled(pattern);
    return ParseFrame(compiled, line);
}

}  // namespace yard::StackTraceParser
