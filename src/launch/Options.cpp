/*
 * Turns the command line into an `Options`, starting from the caller's defaults, so that an absent
 * flag leaves its default in place. Each Parse function makes a value of one text or throws a
 * `CLI::ValidationError`; `AddParsed` ties such a function to an option and its target.
 * `ParseOptions` turns the library's parse errors into a `UsageError`. The driver takes a seed, a
 * start time and a script on top of what the game takes.
 */
#include "launch/Options.h"

#include <CLI/CLI.hpp>
#include <ctime>

#include "core/helpers/StringEx.h"
#include "engine/system/Device.h"

namespace yard {
namespace {

constexpr int kShortestSide = 240;
constexpr int kLongestSide = 4096;

MainGameTypeDefine ParseScene(const std::string& name) {
    using enum MainGameTypeDefine;
    const std::map<std::string, MainGameTypeDefine> scenes = {
        {"ball", e_Ball2048}, {"hex", e_Hex}, {"building", e_Home}, {"billiards", e_Billiard}};
    // Without this check `at` would throw `std::out_of_range`, which `ParseOptions` does not turn
    // into a usage error.
    if (!scenes.contains(name)) throw CLI::ValidationError("--scene wants ball, hex, building or billiards");
    return scenes.at(name);
}

IVec2 ParseSize(const std::string& text) {
    const auto sides = StringEx::Split(text, 'x');
    // A side that is no number becomes 0, which lies below the shortest side and is refused with
    // the sizes out of range. A lone "720" would read as 720 by 720, so the count of parts is
    // checked too.
    const IVec2 size(StringEx::ParseInt(sides.front()).value_or(0), StringEx::ParseInt(sides.back()).value_or(0));
    // A phone's screen, from the tallest to the square: the screens are laid out for nothing wider.
    if (sides.size() != 2 || size != glm::clamp(size, kShortestSide, kLongestSide) || size.x > size.y) {
        throw CLI::ValidationError(fmt::format("--size wants WIDTHxHEIGHT, each from {} to {}, and no wider than tall",
                                               kShortestSide, kLongestSide));
    }
    return size;
}

std::int64_t ParseLocalTime(const std::string& text) {
    // A negative `tm_isdst` leaves it to `mktime` to find out whether daylight saving time holds
    // on that date.
    std::tm time{.tm_isdst = -1};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // `strptime` returns null on a mismatch, or else the first character that it did not read:
    // "2027-01-31T09:00:00Z" is refused for the Z left over.
    if (!rest || *rest) throw CLI::ValidationError("--now wants a local time such as 2027-01-31T09:00:00");
    return std::mktime(&time);
}

template <class T, class Parse>
CLI::Option* AddParsed(CLI::App& parser, std::string name, T& target, Parse parse, std::string help) {
    // Holds a reference to the target, which must therefore outlive the parsing.
    const auto store = [&target, parse](const std::string& text) { target = parse(text); };
    return parser.add_option_function<std::string>(std::move(name), store, std::move(help));
}

}  // namespace

std::optional<Options> ParseOptions(Program program, std::vector<std::string> arguments, Options options) {
    const bool isDriver = program == Program::Driver;
    CLI::App parser(isDriver ? "Plays Mergeyard by script, without a display." : "Merge, build and spin.",
                    isDriver ? "mergeyard-drive" : "mergeyard");
    parser.add_option("--save-dir", options.app.saveDir, "Where the save is kept")->type_name("DIR");
    AddParsed(parser, "--scene", options.launch.firstScene, ParseScene, "Start in ball, hex, building or billiards")
        ->type_name("NAME");
    AddParsed(parser, "--size", options.app.screenSize, ParseSize,
              "The game's screen, no wider than tall; 720x1280 by default")
        ->type_name("WxH");
    parser.add_flag("--console", options.launch.hasConsole, "Offer the developer console in the building world");
    parser.add_flag("--verbose", options.app.isVerbose, "Log everything, not only warnings and worse");
    parser.set_version_flag("--version", "Mergeyard " + Device::AppVersion());
    if (isDriver) {
        parser.add_option("--seed", options.app.seed, "Seeds the random source");
        AddParsed(parser, "--now", options.app.virtualUnixSeconds, ParseLocalTime, "The local time at the start");
        parser.add_option("script", options.script, "The play script, or - for standard input")->required();
    }

    try {
        // CLI11 takes a vector of arguments from its back, so the first argument has to stand
        // last.
        std::ranges::reverse(arguments);
        parser.parse(arguments);
        return options;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. `CLI::Success` is itself a
        // `CLI::ParseError`, so it must be caught first, or --help would end as a usage error.
        // `exit` prints the text asked for.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(fmt::format("{} (see --help)", error.what()));
    }
}

}  // namespace yard
