// The monkey for hours from every activity, on a fresh save and on one that the bot has taken far.
#include <gmock/gmock.h>

#include "support/Game.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

constexpr float kHour = 3600;

struct Start {
    const char* name;
    MainGameTypeDefine scene;
};

using Param = std::tuple<Start, int>;

// GoogleTest skips suites with this prefix unless it is told to run disabled tests too, which
// keeps these hours out of a normal run.
struct DISABLED_MonkeySoak : testing::TestWithParam<Param> {};

// The seed makes a run repeatable by its test name, such as Ball1 or Ball2.
Game Started(const Param& param) {
    AppConfig config = Game::DefaultConfig();
    config.seed = std::get<1>(param);
    return Game({.firstScene = std::get<0>(param).scene}, config);
}

TEST_P(DISABLED_MonkeySoak, AnHourOfAnythingBreaksNothing) {
    Game game = Started(GetParam());
    game.WaitUntilLoaded();
    RunMonkey(game, kHour);
    EXPECT_EQ(game.Errors(), "");
}

TEST_P(DISABLED_MonkeySoak, AnHourOfAnythingAfterAnHourOfPlayBreaksNothing) {
    Game game = Started(GetParam());
    game.WaitUntilLoaded();
    // The bot plays first to bring the save forward; the restart then puts the monkey on that
    // save, not on a fresh one.
    RunBot(game, kHour);
    game.Restart();
    game.WaitUntilLoaded();
    RunMonkey(game, kHour);
    EXPECT_EQ(game.Errors(), "");
}

// Four activities times two seeds give eight runs of each test. An hour means 3600 seconds of the
// game's own waiting, as counted by RunMonkey and RunBot.
INSTANTIATE_TEST_SUITE_P(, DISABLED_MonkeySoak,
                         testing::Combine(testing::Values(Start{"Ball", MainGameTypeDefine::e_Ball2048},
                                                          Start{"Hex", MainGameTypeDefine::e_Hex},
                                                          Start{"Building", MainGameTypeDefine::e_Home},
                                                          Start{"Billiards", MainGameTypeDefine::e_Billiard}),
                                          testing::Values(1, 2)),
                         [](const auto& test) {
                             return fmt::format("{}{}", std::get<0>(test.param).name, std::get<1>(test.param));
                         });

}  // namespace
}  // namespace yard
