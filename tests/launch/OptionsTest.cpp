/*
 * Checks how the command line is read, on both sides of its limits. Mistakes must come out as a
 * UsageError whose text is a single line ending in the hint at the help, and sound arguments must
 * reach the fields of Options.
 */
#include <gmock/gmock.h>

#include "launch/Options.h"

namespace yard {
namespace {

TEST(OptionsTest, EveryMistakeIsAUsageErrorOfOneLineWithTheHelpHint) {
    // Among the sizes, 12 is below the least side of 240, 5000 is above the greatest of 4096, and
    // 1280x720 is wider than tall. The last entry is an option without its value.
    const std::vector<std::vector<std::string>> mistakes = {{"--bogus-option"},     {"--size", "bogus"},
                                                            {"--size", "12x5000"},  {"--size", "1280x720"},
                                                            {"--scene", "nowhere"}, {"--save-dir"}};
    for (const auto& arguments : mistakes) {
        const std::string line = fmt::format("{}", fmt::join(arguments, " "));
        try {
            ParseOptions(Program::Game, arguments);
            // Reached only when nothing was thrown, so an accepted mistake fails the test.
            ADD_FAILURE() << line << " was taken";
        } catch (const UsageError& error) {
            EXPECT_THAT(error.what(), testing::EndsWith("(see --help)")) << line;
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("\n"))) << line;
        } catch (const std::exception& error) {
            ADD_FAILURE() << line << " is no usage error: " << error.what();
        }
    }
    EXPECT_THROW(ParseOptions(Program::Driver, {"--now", "soon", "-"}), UsageError);
    try {
        // One pixel too wide, while the square 1080x1080 is taken in the test below.
        ParseOptions(Program::Game, {"--size", "1081x1080"});
        ADD_FAILURE() << "a screen wider than tall was taken";
    } catch (const UsageError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("WIDTHxHEIGHT, each from 240 to 4096, and no wider than tall"));
    }
}

TEST(OptionsTest, WhatIsUnderstoodIsTaken) {
    const Options options = ParseOptions(Program::Game, {"--size", "1080x2340", "--scene", "hex"}).value();
    EXPECT_EQ(options.app.screenSize, IVec2(1080, 2340));
    EXPECT_EQ(options.launch.firstScene, MainGameTypeDefine::e_Hex);
    EXPECT_EQ(ParseOptions(Program::Game, {"--size", "1080x1080"}).value().app.screenSize, IVec2(1080, 1080));
}

}  // namespace
}  // namespace yard
