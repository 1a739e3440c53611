/*
 * Turns the text of a plan into a map of cells, one line at a time. Words splits a line, Modify
 * gathers its leading modifiers into a Brush, and Reader then draws the shape that follows, with a
 * Paint choosing the brick for each cell. Lines act in order on the same map, so a later shape
 * replaces or erases what an earlier one put there. Parsing errors are thrown as
 * std::runtime_error without a position, which Plan::Read adds.
 */
#include "Plan.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <sstream>

namespace yard {
namespace {

/// Makes a round shape of a whole radius full, instead of leaving single cells on its axes.
constexpr float kRoundSlack = 0.4f;
// At radius 3 this cuts the corner cell 3, 3 (6 * 0.68 = 4.08) but keeps 2, 2 (2.72).
constexpr float kOctagonCut = 0.68f;
constexpr int kSpokes = 8;
constexpr float kSwirlPerLayer = 0.3f;

[[noreturn]] void Refuse(std::string_view expected, std::string_view word) {
    throw std::runtime_error(fmt::format("expected {}, not {:?}", expected, word));
}

template <class T>
T ToNumber(std::string_view word) {
    T number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "3x" is refused, and so is the empty word that Next
    // returns at the end of a line.
    if (error != std::errc() || end != word.end()) Refuse("a number", word);
    return number;
}

/// The words of one line.
class Words {
public:
    explicit Words(const std::string& line) : m_stream(line.substr(0, line.find('#'))) {}

    bool IsDone() { return (m_stream >> std::ws).eof(); }
    std::string Next() {
        std::string word;
        m_stream >> word;
        return word;
    }
    // The braces matter: they fix the evaluation from left to right, which parentheses would not.
    Cell NextCell() { return {ToNumber<int>(Next()), ToNumber<int>(Next()), ToNumber<int>(Next())}; }

private:
    std::istringstream m_stream;
};

/// Three ranges, each "from..to" or one number.
struct Span {
    explicit Span(Words& words) {
        for (int axis = 0; axis < 3; ++axis) {
            const std::string word = words.Next();
            const std::size_t dots = word.find("..");
            // Without dots, substr takes the whole word: "3" becomes 3..3, while "2..5" is split.
            from[axis] = ToNumber<int>(word.substr(0, dots));
            to[axis] = dots == word.npos ? from[axis] : ToNumber<int>(word.substr(dots + 2));
            if (to[axis] < from[axis]) Refuse("a rising range", word);
        }
    }

    Cell from;
    Cell to;
};

/// Bricks that take turns in a pattern; an absent one is air.
class Paint {
public:
    explicit Paint(const std::string& word) {
        // The first sign found sets the pattern and is the only separator, so a second kind of
        // sign stays in a name and gets it refused.
        const std::size_t sign = word.find_first_of("|+*~");
        if (sign != word.npos) m_pattern = word[sign];
        std::istringstream names(word);
        for (std::string name; std::getline(names, name, m_pattern);) m_bricks.push_back(_ParseBrick(name));
        // A missing word yields no names; At would then divide by zero.
        if (m_bricks.empty()) Refuse("a colour", word);
    }

    /// `offset` is from the middle of the shape's lowest layer.
    const std::optional<Brick>& At(Cell offset) const {
        // The added 1 keeps the value positive, so that int() rounds down, and the 0.5 centres
        // sectors on the axes. Along +x the angle is 0, giving 8.5 and sector 8; the diagonal
        // between +x and +z gives sector 9. Sectors 4 and 12 meet at -x, so the pattern closes
        // without a break when the number of bricks divides 8.
        const float spoke = (std::atan2(float(offset.z), float(offset.x)) / (2 * kPi) + 1) * kSpokes + 0.5f;
        int turn = offset.y;
        if (m_pattern == '+') turn = offset.x + offset.y + offset.z;
        if (m_pattern == '*') turn = int(spoke);
        if (m_pattern == '~') turn = int(spoke + offset.y * kSwirlPerLayer);
        // A negative turn would become a huge unsigned index. With abs, -1 and 1 pick the same
        // brick.
        return m_bricks[std::abs(turn) % m_bricks.size()];
    }

private:
    static std::optional<Brick> _ParseBrick(std::string_view name) {
        if (name == "air") return std::nullopt;
        const std::size_t colon = name.find(':');
        const auto color = std::ranges::find(kBrickColors, name.substr(0, colon), &BrickColor::name);
        const auto shape = std::ranges::find(kBrickShapeNames, colon == name.npos ? "cube" : name.substr(colon + 1));
        if (color == kBrickColors.end() || shape == kBrickShapeNames.end()) Refuse("a colour and shape", name);
        // The positions in the two tables become the shape and the colour, so the shape names must
        // stay in the order of BrickShape.
        return Brick{BrickShape(shape - kBrickShapeNames.begin()), int(color - kBrickColors.begin())};
    }

    char m_pattern = '|';
    std::vector<std::optional<Brick>> m_bricks;
};

/// How a shape is laid down: once for each of the copies.
struct Brush {
    /// Every copy so far is made once for each of `moves`.
    void Multiply(const std::vector<Mat4>& moves) {
        std::vector<Mat4> product;
        for (const Mat4& copy : copies) {
            // The newest move is applied to the cell first, the older ones after it. "around at 5
            // 0 0" thus makes a ring of four, while "at 5 0 0 around" turns the shape about its
            // own origin and then shifts it.
            for (const Mat4& move : moves) product.push_back(copy * move);
        }
        copies = std::move(product);
    }

    std::vector<Mat4> copies{Mat4(1)};
    // Puts bricks only where a cell is already filled, replacing shape as well as colour. Air
    // still erases.
    bool onlyRecolors = false;
};

Mat4 Moved(Cell by) {
    return glm::translate(Mat4(1), Vec3(by));
}

/// False when `word` is no modifier.
bool Modify(Brush& brush, std::string_view word, Words& words) {
    const auto turned = [](int quarters) { return glm::rotate(Mat4(1), quarters * kPi / 2, kUp); };
    if (word == "paint") {
        brush.onlyRecolors = true;
    } else if (word == "at") {
        brush.Multiply({Moved(words.NextCell())});
    } else if (word == "mirror-x" || word == "mirror-z") {
        brush.Multiply({Mat4(1), glm::scale(Mat4(1), word == "mirror-x" ? Vec3(-1, 1, 1) : Vec3(1, 1, -1))});
    } else if (word == "around") {
        brush.Multiply({turned(0), turned(1), turned(2), turned(3)});
    } else if (word == "spokes") {
        const Mat4 quarter = glm::rotate(Mat4(1), kPi / 2, kForward);
        brush.Multiply({Mat4(1), quarter, quarter * quarter, quarter * quarter * quarter});
    } else if (word == "repeat") {
        const int count = ToNumber<int>(words.Next());
        const Cell step = words.NextCell();
        std::vector<Mat4> moves;
        // The first copy stays in place, so the count includes it; a count of 0 draws nothing.
        for (int i = 0; i < count; ++i) moves.push_back(Moved(step * i));
        brush.Multiply(moves);
    } else {
        return false;
    }
    return true;
}

/// A solid holds the cells whose distance from its span is within the radius of their layer.
struct Solid {
    std::string_view name;
    /// Of a cell that lies this far outside the span on each axis.
    float (*distance)(Vec3 gap);
    /// The axes along which it reaches beyond the span.
    Cell spread;
};

constexpr Solid kSolids[] = {
    {"box", [](Vec3) { return 0.0f; }, {0, 0, 0}},
    {"round", [](Vec3 gap) { return glm::length(gap); }, {1, 0, 1}},
    {"square", [](Vec3 gap) { return std::max(gap.x, gap.z); }, {1, 0, 1}},
    {"octagon",
     [](Vec3 gap) {
         return std::max({gap.x, gap.z, (gap.x + gap.z) * kOctagonCut});
     },
     {1, 0, 1}},
    {"gable-x", [](Vec3 gap) { return gap.z; }, {0, 0, 1}},
    {"gable-z", [](Vec3 gap) { return gap.x; }, {1, 0, 0}},
    {"wheel", [](Vec3 gap) { return glm::length(gap); }, {1, 1, 0}},
};

/// The radii are spread evenly from the span's lowest layer to its highest.
float RadiusAt(const std::vector<float>& radii, const Span& span, int y) {
    // Radii 4 and 0 over layers 0..4 give 3 at layer 1. The clamp serves wheels, which reach above
    // and below their span, and the 1 avoids dividing by zero when the span is a single layer.
    const float place = Clamp01(float(y - span.from.y) / std::max(span.to.y - span.from.y, 1)) * (radii.size() - 1);
    const std::size_t below = std::size_t(place);
    return Lerp(radii[below], radii[std::min(below + 1, radii.size() - 1)], place - below);
}

class Reader {
public:
    void ReadLine(Words words) {
        if (words.IsDone()) return;
        // A copy, so this line's modifiers end with it unless "{" pushes them for the lines of the
        // block.
        Brush brush = m_blocks.back();
        std::string word = words.Next();
        while (Modify(brush, word, words)) word = words.Next();

        if (word == "{") {
            m_blocks.push_back(brush);
        } else if (word == "}" && m_blocks.size() > 1) {
            m_blocks.pop_back();
        } else if (word == "cell") {
            m_plan.cellSize = ToNumber<float>(words.Next());
        } else if (word == "line") {
            _DrawLine(brush, words);
        } else {
            // A stray "}" also ends up here and is refused.
            const Solid* solid = std::ranges::find(kSolids, word, &Solid::name);
            if (solid == std::end(kSolids)) Refuse("a shape", word);
            _DrawSolid(*solid, brush, words);
        }
        if (!words.IsDone()) Refuse("the end of the line", words.Next());
    }

    Plan Finish() {
        if (m_blocks.size() > 1) throw std::runtime_error("a block is not closed");
        if (m_plan.cells.empty()) throw std::runtime_error("the plan is empty");
        return std::move(m_plan);
    }

private:
    void _DrawLine(const Brush& brush, Words& words) {
        const Paint paint(words.Next());
        const Cell from = words.NextCell();
        const Cell way = words.NextCell() - from;
        // One step per cell of the longest axis leaves no gaps: a way of 5, 2, 0 takes 5 steps,
        // the first two reaching 1, 0, 0 and 2, 1, 0.
        const int steps = std::max({std::abs(way.x), std::abs(way.y), std::abs(way.z), 1});
        for (int step = 0; step <= steps; ++step) {
            _Put(brush, from + Cell(glm::round(Vec3(way * step) / float(steps))), paint.At({0, step, 0}));
        }
    }

    void _DrawSolid(const Solid& solid, const Brush& brush, Words& words) {
        const Paint paint(words.Next());
        const Span span(words);
        std::vector<float> radii;
        // A box reads no radius, so a number after its span is refused as a leftover word. The
        // other solids need at least one.
        if (solid.spread == Cell(0)) radii = {0};
        while (radii.empty() || (solid.spread != Cell(0) && !words.IsDone())) {
            radii.push_back(ToNumber<float>(words.Next()));
        }
        const Cell reach = solid.spread * int(std::ranges::max(radii) + 1);
        const Cell from = span.from - reach, to = span.to + reach;
        const Cell foot((from.x + to.x) / 2, from.y, (from.z + to.z) / 2);
        for (int y = from.y; y <= to.y; ++y) {
            const float radius = RadiusAt(radii, span, y) + kRoundSlack;
            for (int z = from.z; z <= to.z; ++z) {
                for (int x = from.x; x <= to.x; ++x) {
                    const Cell cell(x, y, z);
                    // Zero inside the span: for 0..4 along an axis, cell 3 has gap 0 and cell 6
                    // has gap 2.
                    const Vec3 gap = glm::abs(cell - glm::clamp(cell, span.from, span.to));
                    if (solid.distance(gap) <= radius) _Put(brush, cell, paint.At(cell - foot));
                }
            }
        }
    }

    void _Put(const Brush& brush, Cell cell, const std::optional<Brick>& brick) {
        for (const Mat4& copy : brush.copies) {
            // Turned copies carry small float errors, and a plain conversion would cut 2.9999 down
            // to 2.
            const Cell place = glm::round(copy * Vec4(cell, 1));
            if (!brick) {
                // Cells below the ground are dropped, as when a turned copy dips under it.
                m_plan.cells.erase(place);
            } else if (place.y >= 0 && (!brush.onlyRecolors || m_plan.cells.contains(place))) {
                m_plan.cells[place] = *brick;
            }
        }
    }

    Plan m_plan;
    std::vector<Brush> m_blocks{Brush()};
};

}  // namespace

Plan Plan::Read(const std::filesystem::path& file) {
    std::ifstream text(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    Reader reader;
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++lineNumber;
            reader.ReadLine(Words(line));
        }
        return reader.Finish();
    } catch (const std::runtime_error& error) {
        // Errors from Finish carry the number of the last line.
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
    }
}

}  // namespace yard
