// The ball game's save: what outlives a lost or damaged board, and what comes back after a quit.
#include <gmock/gmock.h>

#include <set>

#include "engine/system/Prefs.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/PlayerLevel.h"
#include "games/ball/BallContainerCtrller.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/ball/data/BallGlobalConfigMgr.h"
#include "support/BallGame.h"
#include "support/bots/Bot.h"

namespace yard {
namespace {

using testing::ElementsAre;

/// A run well under way, whose numbers must outlive whatever became of its board.
const std::map<std::string, int> kRunNumbers = {{"ball_level", 7},      {"ball_exp", 4},      {"ball_bestScore", 900},
                                                {"ball_score", 120},    {"lockBallCfgId", 3}, {"TotalPlaneCnt", 2},
                                                {"UsePlaneTipGuide", 1}};

void ExpectRunNumbers() {
    const BallGameData& data = BallSave();
    EXPECT_EQ(data.level(), 7);
    EXPECT_EQ(data.exp(), 4);
    EXPECT_EQ(data.bestScore(), 900);
    EXPECT_EQ(data.score(), 120);
    EXPECT_EQ(data.lockBallCfgId(), 3);
    EXPECT_EQ(data.totalPlaneCnt(), 2);
    EXPECT_TRUE(data.usePlaneTipGuide());
}

void ExpectPlayGoesOn(BallGame& game) {
    const BallGameMgr& loop = BallGameMgr::instance();
    ASSERT_TRUE(loop.currentBall());
    EXPECT_FALSE(loop.isGameOver());
    EXPECT_EQ(game.Windows().back(), "GuideUI");
    EXPECT_EQ(game.Errors(), "");
}

struct LostBoard {
    const char* name;
    std::optional<std::string> text;
};

void PrintTo(const LostBoard& board, std::ostream* out) {
    *out << board.name;
}

struct BallSaveTest : testing::TestWithParam<LostBoard> {};

TEST_P(BallSaveTest, TheNumbersOfTheRunOutliveItsBoard) {
    BallSetup setup{.prefs = kRunNumbers};
    if (GetParam().text) {
        setup.texts["ballList"] = *GetParam().text;
    } else {
        setup.absent.push_back("ballList");
    }
    BallGame game(setup);
    ExpectRunNumbers();
    ExpectPlayGoesOn(game);
    EXPECT_THAT(BoardIds(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Board, BallSaveTest,
                         testing::Values(LostBoard{"Absent", std::nullopt}, LostBoard{"Empty", ""},
                                         LostBoard{"NoJson", "{\"m_listBalls\": [{\"id\": 3,"},
                                         LostBoard{"NoList", "{\"m_listBalls\": 5}"}, LostBoard{"NoRecord", "[]"}),
                         [](const auto& test) { return test.param.name; });

TEST(BallSave, EntriesThatMakeNoSenseAreLeftOutAndTheRestIsPlayed) {
    const std::string board = R"({"m_listBalls": [
        {"id": 3, "x": "-1.5", "y": "0.5", "hasPlane": 0},
        {"id": "three", "x": "0", "y": "0.5", "hasPlane": 0},
        {"id": 99999, "x": "0", "y": "0.5", "hasPlane": 0},
        {"id": 10001, "x": "0", "y": "0.5", "hasPlane": 0},
        {"id": 2, "x": "wide", "y": "0.5", "hasPlane": 0},
        {"id": 2, "x": "0", "y": "8.2", "hasPlane": 0},
        {"id": 2, "x": "40", "y": "0.5", "hasPlane": 0},
        {"id": 4, "x": "1.5", "y": "0.5", "hasPlane": 0}
    ]})";
    BallGame game({.texts = {{"ballList", board}}, .prefs = kRunNumbers});
    ExpectRunNumbers();
    ExpectPlayGoesOn(game);
    EXPECT_THAT(BoardIds(), ElementsAre(3, 4));
    EXPECT_THAT(game.StoredIds(), ElementsAre(3, 4));
    EXPECT_TRUE(Prefs::HasKey("ballList.damaged"));
    EXPECT_EQ(game.Logged(LogLevel::Warning, "which no ball has"), 1) << "the number 99999 is not left out unseen";
}

TEST(BallSave, AWaitingBallThatCannotBeMadeIsReplacedByAFreshOne) {
    for (const int stored : {0, -7, 99999, 10003}) {
        BallGame game({.board = {{2, {0, 0.4f}}}, .next = stored});
        ExpectPlayGoesOn(game);
        const int id = BallGameMgr::instance().currentBall()->id();
        EXPECT_TRUE(id >= 1 && id <= 5) << stored << " gave " << id;
        EXPECT_EQ(Prefs::GetInt("nextBallId"), id);
        EXPECT_EQ(Prefs::GetInt("nextBallId.damaged"), stored);
        EXPECT_EQ(game.Logged(LogLevel::Warning, "the stored waiting ball"), 1);
    }
}

TEST(BallSave, ABallStoredWithAModelThatItsNumberCannotHaveIsMadeWithTheNearestItCan) {
    // In stage 6, whose target is 14, a 10 is made with model 7; those carried on from the first stages are larger,
    // up to model 10.
    const std::string board = R"({"m_listBalls": [
        {"id": 10, "x": "-2", "y": "0.6", "hasPlane": 0, "model": 9},
        {"id": 10, "x": "0", "y": "0.6", "hasPlane": 0, "model": 1},
        {"id": 9, "x": "2", "y": "0.6", "hasPlane": 0, "model": 11}
    ]})";
    BallGame game({.texts = {{"ballList", board}}, .prefs = {{"lockBallCfgId", 6}}});
    game.Wait(1);
    std::multiset<int> models;
    for (const Ball* ball : BoardBalls()) models.insert(ball->modelId());
    EXPECT_THAT(models, ElementsAre(7, 9, 9));
    EXPECT_EQ(Prefs::GetString("ballList.damaged"), board);
    EXPECT_EQ(game.Logged(LogLevel::Warning, "has the model"), 2);
    EXPECT_EQ(game.Errors(), "");
}

TEST(BallSave, AStoredNumberOutsideWhatPlayCanReachIsKeptAsideAndReadsAsTheNearest) {
    const struct {
        const char* key;
        int stored;
        int reads;
        std::function<int()> held;
    } cases[] = {
        // The need of level 3 is 50, and each merge that fills it levels up.
        {"ball_exp", 5000, 49, [] { return BallSave().exp(); }},
        // The level at the end of the last run, which the game-over window pays from.
        {"StartLevel", 9, 3, [] { return BallSave().startLevel(); }},
        // The game over pays for each level above the last run's.
        {"ball_level", 2'000'000'000, PlayerLevel::kHighest, [] { return BallSave().level(); }},
    };
    for (const auto& [key, stored, reads, held] : cases) {
        SCOPED_TRACE(key);
        BallGame game({.prefs = {{key, stored}, {"ball_level", 3}}});
        EXPECT_EQ(held(), reads);
        EXPECT_EQ(Prefs::GetInt(std::string(key) + ".damaged"), stored);
        EXPECT_EQ(game.Logged(LogLevel::Warning, fmt::format("\"{}\" is {}; it reads as {}", key, stored, reads)), 1);
        EXPECT_EQ(game.Logged(LogLevel::Warning, ".damaged"), 1);
        EXPECT_EQ(game.Errors(), "");
    }
    // The bounds themselves are sound.
    for (const int level : {3, PlayerLevel::kHighest}) {
        BallGame game({.prefs = {{"ball_level", level}, {"ball_exp", 49}, {"StartLevel", level}}});
        EXPECT_EQ(game.Logged(LogLevel::Warning, ".damaged"), 0) << level;
    }
}

TEST(BallSave, TheBoardAndTheWaitingBallComeBackAfterAQuit) {
    BallGame game({.board = {{3, {-2, 0.4f}}, {5, {0, 0.5f}}, {7, {2, 0.7f}}}, .next = 10001});
    game.Wait(3);
    const std::vector<int> before = BoardIds();
    game.Restart();
    game.WaitUntilLoaded();
    ASSERT_TRUE(game.WaitForBall());
    EXPECT_EQ(BoardIds(), before);
    EXPECT_THAT(before, ElementsAre(3, 5, 7));
    EXPECT_EQ(BallGameMgr::instance().currentBall()->id(), 10001);
    EXPECT_EQ(game.Errors(), "");
}

/// Each ball on the board, by number and then by place.
std::vector<std::pair<int, Vec2>> Places() {
    std::vector<std::pair<int, Vec2>> places;
    for (const Ball* ball : BoardBalls()) places.emplace_back(ball->id(), Vec2(ball->Object().LocalPosition()));
    std::ranges::sort(places, [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.x, a.second.y) < std::tie(b.first, b.second.x, b.second.y);
    });
    return places;
}

/// Kills the game once its board has stood still, and expects the next start to put every ball back where it lay,
/// give or take its settling on the floor.
void ExpectTheBoardBackAfterAKill(Game& game) {
    const auto before = Places();
    game.RestartAfterKill();
    game.WaitUntilLoaded();
    ASSERT_TRUE(game.WaitUntil([] { return BallGameMgr::instance().currentBall() != nullptr; }));
    const auto after = Places();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].first, before[i].first);
        EXPECT_LT(glm::distance(after[i].second, before[i].second), 0.015f) << "the ball of " << before[i].first;
    }
    EXPECT_EQ(game.Errors(), "");
}

TEST(BallSave, AfterAKillTheBoardComesBackWhereItsBallsCameToRest) {
    {
        BallGame game({.board = {{3, {-2, 0.4f}}, {5, {2, 0.5f}}}, .next = 4});
        game.Wait(2);
        ASSERT_TRUE(game.WaitForBall());
        // It joins the board as it is let go, high above where it comes to rest.
        game.DropAt(0);
        game.Wait(4);
        ExpectTheBoardBackAfterAKill(game);
    }
    {
        // A board that play built, some of whose balls creep on for seconds after they have all but stopped.
        AppConfig config = TestApp::DefaultConfig();
        config.seed = 3;
        Game game({.firstScene = MainGameTypeDefine::e_Ball2048}, config);
        game.WaitUntilLoaded();
        RunBot(game, 40);
        game.Wait(4);
        ASSERT_EQ(game.Windows().back(), "BallUI");
        ExpectTheBoardBackAfterAKill(game);
    }
}

TEST(BallSave, BallsCarriedOnFromAnEarlierStageKeepTheirSizeAfterAKill) {
    // From a target of 12 on, a stage's target decides the sizes of the balls made in it.
    BallGame game({.board = {{9, {-2, 0.5f}}, {10, {0, 0.55f}}, {11, {2, 0.6f}}}, .prefs = {{"lockBallCfgId", 5}}});
    ASSERT_TRUE(game.WaitForBall());
    game.Wait(2);
    // The stage moves on without making its balls again, as the tubes' hand-over does.
    BallGamDataMgr::instance().setLockBallConfigId(6);
    BallGamDataMgr::instance().SaveBallList();
    game.Frames();
    std::map<int, float> sizes;
    for (const Ball* ball : BoardBalls()) sizes[ball->id()] = ball->radius();
    ASSERT_EQ(sizes.size(), 3);

    game.RestartAfterKill();
    game.WaitUntilLoaded();
    ASSERT_TRUE(game.WaitForBall());
    std::map<int, float> restored;
    for (const Ball* ball : BoardBalls()) restored[ball->id()] = ball->radius();
    EXPECT_EQ(restored, sizes);
    EXPECT_EQ(game.Errors(), "");
}

/// A tube with no ball in it yet: the first one of the game, and the one that a won stage moves on to.
TEST(BallSave, TheWaitingBallOverAnEmptyTubeOutlivesAKillAndItsItemIsSpentOnce) {
    const float radius = Ball::RadiusOfModel(8);
    const struct {
        const char* name;
        BallSetup setup;
    } cases[] = {
        {"the first tube", {.board = {}, .skipsGuide = true}},
        // The two 8s make the first stage's target, 9.
        {"the tube after a won stage", {.board = {{8, {-radius, radius}}, {8, {radius, radius}}}, .skipsGuide = true}},
    };
    for (const auto& [name, setup] : cases) {
        SCOPED_TRACE(name);
        BallGame game(setup);
        const auto isAtRest = [] {
            const BallGameMgr& loop = BallGameMgr::instance();
            return loop.currentBall() && !loop.isGamePause() && !BallContainerCtrller::instance().IsInTransition() &&
                   BoardIds().empty();
        };
        ASSERT_TRUE(game.WaitUntil(isAtRest, 20));
        BagDataMgr::instance().AddItem(BallGlobalConfigMgr::WildBallItemId, 1);
        game.Tap("WildBall");
        game.Wait(1);
        ASSERT_EQ(BallGameMgr::instance().currentBall()->id(), BallGlobalConfigMgr::m_wildBallId);
        const int stage = BallSave().lockBallCfgId();

        game.RestartAfterKill();
        game.WaitUntilLoaded();
        ASSERT_TRUE(game.WaitForBall());
        EXPECT_EQ(BallGameMgr::instance().currentBall()->id(), BallGlobalConfigMgr::m_wildBallId);
        EXPECT_EQ(BagDataMgr::instance().GetItemCnt(BallGlobalConfigMgr::WildBallItemId), 0);
        EXPECT_EQ(BallSave().lockBallCfgId(), stage);
        EXPECT_EQ(game.Warnings(), "");
        EXPECT_EQ(game.Errors(), "");
    }
}

}  // namespace
}  // namespace yard
