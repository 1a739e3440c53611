/*
 * Runs a text script against a game, one command a line. A line is cut at its first '#', its first
 * word picks a function from a table, and that function takes its arguments off the front of the
 * same shrinking text. Whatever it leaves over is an error, so a command must consume exactly what
 * it needs. Failed commands throw, and the script loop adds the line's number and text before it
 * passes the error on.
 */
#include "support/PlayScript.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/helpers/StringEx.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Prefs.h"
#include "engine/system/Screen.h"
#include "support/Game.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

/// What is left of a line.
class Words {
public:
    explicit Words(std::string_view line) : m_rest(StringEx::Trim(line)) {}

    // Cuts the first word off and trims what follows, so runs of blanks count as one gap. At the
    // end of the line it returns an empty word and does not fail.
    std::string_view Next() {
        const std::string_view word = m_rest.substr(0, m_rest.find_first_of(" \t"));
        m_rest = StringEx::Trim(m_rest.substr(word.size()));
        return word;
    }

    std::string Rest() { return std::string(std::exchange(m_rest, {})); }
    // Reads from a copy, so the word is still there for the real read.
    bool StartsWithNumber() const { return StringEx::ParseFloat(Words(*this).Next()).has_value(); }

    // "360 640" is a point, while "7" alone or "Play 2" is taken as a name.
    bool IsPoint() const { return StartsWithNumber() && m_rest.find(' ') != m_rest.npos; }

    float Number() {
        if (!StartsWithNumber()) throw std::runtime_error("a number is missing");
        return *StringEx::ParseFloat(Next());
    }

    /// Scripts count from the top left, as a screenshot does.
    Vec2 Point() {
        const float x = Number();
        // On a screen 1280 high, a script's y of 100 becomes 1180 here.
        return {x, static_cast<float>(Screen::Height()) - Number()};
    }

private:
    // A view into the script's text, which must therefore outlive this object.
    std::string_view m_rest;
};

void PrintState(Game& game, Words&) {
    // An ordered object keeps the keys in the order written here.
    nlohmann::ordered_json state = {
        {"scene", Scenes::ActiveName()},      {"windows", game.Windows()},         {"texts", game.Texts()},
        {"buttons", nlohmann::json::array()}, {"prefs", nlohmann::json::object()}, {"errors", Log::ErrorCount()}};
    for (const auto& [path, point] : game.Buttons()) {
        // Turns y back to counting from the top, so that a printed point can be given to "tap" as
        // it is.
        state["buttons"].push_back(
            {{"path", path}, {"x", std::lround(point.x)}, {"y", Screen::Height() - std::lround(point.y)}});
    }
    for (const auto& entry : Prefs::All()) {
        std::visit([&](const auto& value) { state["prefs"][entry.first] = value; }, entry.second);
    }
    // One line for each state, so that a reader can split the output by lines. Bytes that are not
    // valid UTF-8 are replaced, where the default handler would throw.
    fmt::print("{}\n", state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // Piped output is buffered, and the crash command leaves through _exit, which flushes nothing.
    std::fflush(stdout);
}

// Nothing for a missing key, which is thus told apart from a key that holds an empty text.
std::vector<std::string> StoredValue(std::string_view key) {
    const auto found = Prefs::All().find(key);
    if (found == Prefs::All().end()) return {};
    return {std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second)};
}

void Expect(Game& game, Words& words) {
    const std::string_view what = words.Next();
    std::vector<std::string> found;
    if (what == "scene") {
        found = {Scenes::ActiveName()};
    } else if (what == "window") {
        found = game.Windows();
    } else if (what == "text") {
        found = game.Texts();
    } else if (what == "pref") {
        found = StoredValue(words.Next());
    } else {
        throw std::runtime_error("expect wants scene, window, text or pref");
    }
    const std::string wanted = words.Rest();
    // For a text the game itself decides whether it is shown, and the list found above only serves
    // the message. The other kinds need an exact match with one entry.
    const bool holds = what == "text" ? game.Shows(wanted) : std::ranges::count(found, wanted) > 0;
    if (!holds) throw std::runtime_error(fmt::format("found [{}]", fmt::join(found, " | ")));
}

void Drag(Game& game, Words& words) {
    // The points are read in statements of their own, because the order in which a call's
    // arguments are evaluated is not fixed.
    const Vec2 from = words.Point();
    const Vec2 to = words.Point();
    game.Drag(from, to, words.Number());
}

void Focus(Game& game, Words& words) {
    const std::string_view state = words.Next();
    if (state != "on" && state != "off") throw std::runtime_error("focus wants on or off");
    game.App().SetFocus(state == "on");
    game.Frames();
}

// Each function takes its own arguments from the words. The crash entry uses _exit, which runs no
// destructors or exit handlers, so the game gets no chance to save as it does on a normal quit.
const std::map<std::string_view, void (*)(Game&, Words&)> kCommands = {
    {"wait", [](Game& game, Words& words) { game.Wait(words.Number()); }},
    {"tap", [](Game& game, Words& words) { words.IsPoint() ? game.Tap(words.Point()) : game.Tap(words.Rest()); }},
    {"drag", Drag},
    {"focus", Focus},
    {"bot", [](Game& game, Words& words) { RunBot(game, words.Number()); }},
    {"monkey", [](Game& game, Words& words) { RunMonkey(game, words.Number()); }},
    {"shot", [](Game&, Words& words) { SaveScreenshot(words.Rest()); }},
    {"state", PrintState},
    {"expect", Expect},
    {"crash", [](Game&, Words&) { _exit(EXIT_SUCCESS); }},
    // A normal quit, and the game again on the same save.
    {"restart",
     [](Game& game, Words&) {
         game.Restart();
         game.WaitUntilLoaded();
     }},
};

void RunLine(Game& game, std::string_view line) {
    Words words(line.substr(0, line.find('#')));
    const std::string_view name = words.Next();
    // Blank lines and pure comments do nothing, yet they still count in the line numbers.
    if (name.empty()) return;
    if (!kCommands.contains(name)) throw std::runtime_error("no such command");
    kCommands.at(name)(game, words);
    // Checked after the command has run: "wait 1 2" waits a second and then fails.
    if (!words.Rest().empty()) throw std::runtime_error("too many words");
}

}  // namespace

void RunPlayScript(Game& game, std::string_view script) {
    int number = 0;
    for (const std::string_view line : StringEx::Split(script, '\n')) {
        ++number;
        try {
            RunLine(game, line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, StringEx::Trim(line), error.what()));
        }
        // A command can return normally although the application has failed, so this is asked
        // after each line.
        if (game.App().Failure()) throw std::runtime_error(*game.App().Failure());
    }
}

}  // namespace yard
