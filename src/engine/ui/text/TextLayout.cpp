/*
 * Turns marked-up UTF-8 into characters with colours, and characters into pen positions.
 * `LayOutText` cuts off one line at a time with `FirstLineLength`, places it relative to a top of
 * 0, and moves the whole block into the box at the end. `LayOutTextToFit` repeats this at smaller
 * sizes. All widths come from `Font::Advance`, times the font size.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <charconv>

#include "engine/system/Service.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace yard {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff0000},    {"green", 0x008000}, {"blue", 0x0000ff},
    {"cyan", 0x00ffff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"grey", 0x808080}};
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr std::u32string_view kNeverStartsLine = U" ，。、！？：；）》」";
/// Keeps rounding from wrapping a text in a box of exactly its own width.
constexpr float kTolerance = 0.01f;
constexpr float kShrinkStep = 0.95f;

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, hex] : kNamedColors) {
        if (text == name) return Rgb(hex);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t hex = 0;
    // Parsing must reach the end, so one bad digit rejects the whole colour.
    if (std::from_chars(text.begin() + 1, text.end(), hex, 16).ptr != text.end()) return std::nullopt;
    // With nine characters the lowest byte is alpha: #ff000080 is red at 128 / 255, about half.
    return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, static_cast<float>(hex & 255) / 255);
}

/// Takes a tag off the front of `text`, if one is there.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    // Colours nest, and closing one brings back the colour around it. A closing tag with nothing
    // open stays as text.
    if (text.starts_with(kCloseTag) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(kCloseTag.size());
        return true;
    }
    const std::size_t end = text.find('>');
    if (!text.starts_with(kOpenTag) || end == text.npos) return false;
    const std::optional<Color> color = ParseColor(text.substr(kOpenTag.size(), end - kOpenTag.size()));
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

// After a slash too, so that a long path wraps between its folders.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
    // Ideographs need no space: a line may break on either side of one, unless the next character
    // is barred above.
    return before == U' ' || before == U'-' || before == U'/' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// How many characters of `text` go on its first line, with the spaces or the line feed that end it.
std::size_t FirstLineLength(std::u32string_view text, const TextFormat& format, float width, bool& splitsWord) {
    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return i + 1;
        // The break lies before character `i`, so even the character that overflows may open the
        // next line.
        if (i > 0 && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        pen += LineWidth(text.substr(i, 1), format.fontSize);
        // The first character is taken however narrow the box, or `LayOutText` would never
        // advance. Spaces may hang over the edge.
        if (!format.wraps || i == 0 || text[i] == U' ' || pen <= width + kTolerance) continue;
        splitsWord |= lastBreak == 0;
        // With room for four equal characters, "ab cd" overflows at index 4; the last break was 3,
        // so "ab " is the line and "cd" follows.
        return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

MarkedText ParseText(std::string_view text, bool hasMarkup) {
    MarkedText marked;
    std::vector<Color> open;
    while (!text.empty()) {
        if (hasMarkup && TakeTag(text, open)) continue;
        // The search starts at 1, so a `<` that opens no valid tag is taken as text and the loop
        // moves on.
        const std::string_view run = text.substr(0, text.find('<', 1));
        marked.characters += DecodeUtf8(run);
        // Only the newly added places get the colour; earlier ones keep theirs.
        marked.colors.resize(marked.characters.size(), open.empty() ? std::nullopt : std::optional(open.back()));
        text.remove_prefix(run.size());
    }
    return marked;
}

float LineWidth(std::u32string_view line, float fontSize) {
    float width = 0;
    for (const char32_t character : line) width += Service<Font>().Advance(character) * fontSize;
    return width;
}

TextLayout LayOutText(std::u32string_view text, const TextFormat& format, const Rect& box) {
    TextLayout layout{.fontSize = format.fontSize};
    const float lineHeight = Font::kLineHeight * format.fontSize;
    for (float top = 0; !text.empty(); top -= lineHeight * format.lineSpacing) {
        const auto line = text.substr(0, FirstLineLength(text, format, box.Size().x, layout.splitsWord));
        // Trailing spaces and the line feed do not count for alignment, though they still get pens
        // below. A line of nothing but spaces has width 0.
        const float width = LineWidth(line.substr(0, line.find_last_not_of(U" \n") + 1), format.fontSize);
        Vec2 pen(box.min.x + (box.Size().x - width) * format.alignment.x, top - Font::kBaseline * format.fontSize);
        for (std::size_t i = 0; i < line.size(); ++i) {
            layout.pens.push_back(pen);
            pen.x += LineWidth(line.substr(i, 1), format.fontSize);
        }
        // `top` is 0 or negative: at font size 10 and spacing 1, the second line has top -12 and
        // the height becomes 24.
        layout.size = {std::max(layout.size.x, width), lineHeight - top};
        text.remove_prefix(line.size());
    }
    // Alignment 1 puts the block at the top of the box, 0 at the bottom. In a box from 0 to 100, a
    // height of 40 at 0.5 starts at 70.
    const float top = box.max.y - (box.Size().y - layout.size.y) * (1 - format.alignment.y);
    for (Vec2& pen : layout.pens) pen.y += top;
    return layout;
}

bool IsInside(const TextLayout& layout, Vec2 boxSize) {
    // The space above the first line and below the last may stick out.
    const Vec2 ink = layout.size - Vec2(0, (Font::kLineHeight - 1) * layout.fontSize);
    // Two lines at size 10 measure 24 but need only 22.
    return glm::all(glm::lessThanEqual(ink, boxSize + kTolerance));
}

TextLayout LayOutTextToFit(std::u32string_view text, TextFormat format, const Rect& box, float minFontSize) {
    for (;;) {
        TextLayout layout = LayOutText(text, format, box);
        const bool fits = !layout.splitsWord && IsInside(layout, box.Size());
        // At the smallest size the layout is returned even if it does not fit.
        if (fits || format.fontSize <= minFontSize) return layout;
        // Rounding down takes off at least 1 from a whole size, as from 10 to 9, so the loop
        // cannot stall.
        format.fontSize = std::max(minFontSize, std::floor(format.fontSize * kShrinkStep));
    }
}

}  // namespace yard
