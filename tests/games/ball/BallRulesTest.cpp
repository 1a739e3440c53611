// The record's rules for a merge, a level, the difficulty and the planes, on the running game.
#include <gmock/gmock.h>

#include "engine/system/Log.h"
#include "gamedata/PlayerLevel.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "support/BallGame.h"

namespace yard {
namespace {

// Runs the ball game with a single 7 on its board, then calls the rules directly, so the tests
// need no real drops or merges. Each test sets the numbers it needs in the save, calls a rule and
// reads the same save back. The game is declared first because members are built in that order,
// and the two references are taken from it once it runs.
struct BallRulesTest : testing::Test {
    BallRulesTest() : game({.board = {{7, {0, 0.7f}}}}) {}

    BallGame game;
    BallGamDataMgr& rules = BallGamDataMgr::instance();
    BallGameData& data = BallSave();
};

TEST_F(BallRulesTest, AMergeScoresItsComboTimesTheNewIdLessOne) {
    // The new id comes first and the combo second: 3 * (5 - 1) = 12.
    rules.OnMergeBall(5, 3);
    EXPECT_EQ(data.score(), 12);
    EXPECT_EQ(data.exp(), 1);
}

TEST_F(BallRulesTest, ExperienceFarAboveTheNeedGivesOneLevelAMergeAndKeepsTheRest) {
    data.setExp(100);
    // The merge adds 1 to the 100, and the first level takes 20 of the 101, which leaves 81. That
    // is still far above the need, yet the second level has to wait for the next merge.
    rules.OnMergeBall(2, 1);
    EXPECT_EQ(data.level(), 2);
    EXPECT_EQ(data.exp(), 81);
    rules.OnMergeBall(2, 1);
    EXPECT_EQ(data.level(), 3);
}

TEST_F(BallRulesTest, AtTheHighestLevelAFullBarIsSpentAndTheLevelStaysWhereTheNextStartReadsItAsSound) {
    // Past the table each level needs its last row's 220.
    data.setLevel(PlayerLevel::kHighest);
    data.setExp(219);
    rules.OnMergeBall(2, 1);
    EXPECT_EQ(data.level(), PlayerLevel::kHighest);
    EXPECT_EQ(data.exp(), 0);
    game.Restart();
    game.WaitUntilLoaded();
    // Asks for the save afresh, as the reference was taken before the restart.
    EXPECT_EQ(BallSave().level(), PlayerLevel::kHighest);
    EXPECT_FALSE(game.Shows("10000")) << "a next level that never comes";
    EXPECT_EQ(game.Logged(LogLevel::Warning, ".damaged"), 0);
}

TEST_F(BallRulesTest, AFailedRunAndANewOneKeepTheLevelAndTheBest) {
    data.setLevel(6);
    data.setScore(500);
    data.setLockBallCfgId(4);
    data.setDifficulty(3);
    rules.OnBallGameFailed();
    // A failure reported twice must leave the best score and the best stage as one report does.
    rules.OnBallGameFailed();
    rules.ReplayGame();
    EXPECT_EQ(data.level(), 6);
    EXPECT_EQ(data.startLevel(), 6);
    EXPECT_EQ(data.bestScore(), 500);
    EXPECT_EQ(data.score(), 0);
    EXPECT_EQ(data.lockBallCfgId(), 1);
    EXPECT_EQ(data.bestUnlockBallCfgId(), 4);
    EXPECT_EQ(data.difficulty(), 1);
}

TEST_F(BallRulesTest, TheStagesPlaneComesAfterItsCountOfPlainMerges) {
    // Stage 1 asks for 16.
    for (int merge = 1; merge < 16; ++merge) ASSERT_FALSE(rules.UpdateNormalPlaneData()) << merge;
    EXPECT_TRUE(rules.UpdateNormalPlaneData());
    EXPECT_TRUE(data.hasPlane());
    // With a plane already there, neither kind is granted.
    EXPECT_FALSE(rules.UpdateNormalPlaneData());
    EXPECT_FALSE(rules.UpdateWarningPlaneData());
}

TEST_F(BallRulesTest, AWarningPlaneHoldsTheNextPlanesBack) {
    ASSERT_TRUE(rules.UpdateWarningPlaneData());
    data.setLastPlaneType(PlaneType2048::Warning);
    // Stands for the warning plane having gone, so that the refusals below come from the hold and
    // not from a plane still there.
    data.setHasPlane(false);
    // Value 1003 holds three merges back, and warning planes with them.
    for (int merge = 0; merge < 3; ++merge) {
        EXPECT_FALSE(rules.UpdateWarningPlaneData());
        EXPECT_FALSE(rules.UpdateNormalPlaneData());
    }
    EXPECT_EQ(data.ignorDeathPlaneCount(), 3);
    // The merges held back are still counted.
    EXPECT_EQ(data.mergeBallPlane(), 3);
    EXPECT_TRUE(rules.UpdateWarningPlaneData());
}

TEST(BallLargestTest, TwoOfTheLargestBallStayAsTheyAre) {
    // On the last stage, whose target is below the largest ball.
    const float radius = Ball::RadiusOfModel(11);
    // The centres lie one radius either side of the middle and one above the floor, so the two
    // touch from the start.
    BallGame game({.board = {{40, {-radius, radius}}, {40, {radius, radius}}}, .prefs = {{"lockBallCfgId", 30}}});
    ASSERT_EQ(BoardBalls().size(), 2u);
    game.Wait(3);
    ASSERT_EQ(BoardBalls().size(), 2u);
    for (const Ball* ball : BoardBalls()) EXPECT_EQ(ball->id(), 40);
    EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace yard
