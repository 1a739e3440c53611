// Runs every .play file of this folder on a fresh save. A first line "# options: ..." gives the driver's options.
#include <gmock/gmock.h>

#include <iterator>
#include <sstream>

#include "engine/system/Files.h"
#include "launch/Options.h"
#include "support/Game.h"

namespace yard {
namespace {

// Runs while the tests are being registered. A directory is listed in no fixed order, so the names
// are sorted to keep the order of tests stable.
std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PLAY_DIR)) {
        if (entry.path().extension() == ".play") names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

Options OptionsOf(std::string_view script) {
    constexpr std::string_view kMark = "# options:";
    // Without a line break find gives npos, and substr then takes the whole script as its first
    // line.
    const std::string_view firstLine = script.substr(0, script.find('\n'));
    // Options are split at white space, so none can contain a blank. A script without the mark
    // runs on the defaults.
    std::istringstream words(firstLine.starts_with(kMark) ? std::string(firstLine.substr(kMark.size())) : "");
    std::vector<std::string> arguments(std::istream_iterator<std::string>(words), {});
    arguments.emplace_back("-");
    return ParseOptions(Program::Driver, arguments, {.app = Game::DefaultConfig()}).value();
}

struct PlayTest : testing::TestWithParam<std::string> {};

TEST_P(PlayTest, HoldsWithoutAnError) {
    const std::string script = Files::Read(fmt::format("{}/{}.play", PLAY_DIR, GetParam())).value();
    const Options options = OptionsOf(script);
    Game game(options.launch, options.app);
    game.WaitUntilLoaded();
    game.Play(script);
    EXPECT_EQ(game.Errors(), "");
}

// The file name becomes the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Script, PlayTest, testing::ValuesIn(ScriptNames()),
                         [](const auto& test) { return test.param; });
// Otherwise a folder without scripts would make GoogleTest report a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PlayTest);

}  // namespace
}  // namespace yard
