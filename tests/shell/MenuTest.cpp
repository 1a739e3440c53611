/*
 * Taps through the slide-out menu of the merge games and reads back the active scene, the open
 * windows and what can be tapped. The ball game's cases share a fixture that starts a default
 * game, while the hexagon case starts its own on another first scene. Loading has to finish before
 * the menu is opened, and again after a tap that changes the scene.
 */
#include <gmock/gmock.h>

#include "building/BuildingManager.h"
#include "building/save/BuildingGameData.h"
#include "engine/scene/Scenes.h"
#include "support/Game.h"

namespace yard {
namespace {

using testing::ElementsAre;

/// The slide-out menu of the merge games, played through taps.
struct MenuTest : testing::Test {
    // The wait lets the panel slide in before a caller looks for its buttons.
    void OpenMenu() { game.Play("tap Menu \n wait 0.7"); }

    Game game;
};

TEST_F(MenuTest, ALockedHexagonGameOnlyTellsWhenItOpensAndAResetCanBeCalledOff) {
    game.WaitUntilLoaded();
    OpenMenu();
    EXPECT_FALSE(game.CanTap("MenuBall"));
    game.Play("tap MenuHex \n wait 0.5");
    EXPECT_TRUE(game.Shows("Unlock at 2048ball level"));
    EXPECT_EQ(Scenes::ActiveName(), "2048Ball");

    game.Play("tap MenuReset \n wait 0.5 \n expect text Reset your game? \n tap Cancel \n wait 0.5");
    // ElementsAre wants exactly this one window, so the reset question has to be gone. The open
    // menu does not count as a window of its own.
    EXPECT_THAT(game.Windows(), ElementsAre("BallUI"));
    EXPECT_TRUE(game.CanTap("MenuHome")) << "cancelling leaves the menu open";
    game.Play("tap MenuShade \n wait 0.7");
    EXPECT_FALSE(game.CanTap("MenuHome")) << "a tap beside the panel slides it away";
    EXPECT_TRUE(game.CanTap("Menu"));
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(MenuTest, GoingHomeLeavesNoWindowOfTheGameBehind) {
    game.WaitUntilLoaded();
    OpenMenu();
    game.Tap("MenuHome");
    game.WaitUntilLoaded();
    EXPECT_NE(Scenes::ActiveName(), "2048Ball");
    EXPECT_THAT(game.Windows(), testing::Not(testing::Contains("BallUI")));
    EXPECT_EQ(game.Errors(), "");
}

TEST(HexMenuTest, TheHexagonGamesMenuLeadsToTheBallGameAndTakesNothingAlong) {
    Game game({.firstScene = MainGameTypeDefine::e_Hex});
    game.WaitUntilLoaded();
    game.Wait(1);
    // The rules are closed only where they show, so the script runs with or without them.
    if (game.CanTap("RulesDone")) game.Play("tap RulesDone \n wait 0.5");
    game.Play("tap Menu \n wait 0.7");
    EXPECT_TRUE(game.CanTap("MenuBall"));
    EXPECT_FALSE(game.CanTap("MenuHex"));
    game.Tap("MenuBall");
    game.WaitUntilLoaded();
    EXPECT_EQ(Scenes::ActiveName(), "2048Ball");
    EXPECT_THAT(game.Windows(), testing::Not(testing::Contains("HexUI")));
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(MenuTest, HomeLeavesTheGameAloneWhenTheTownCannotBeEntered) {
    game.WaitUntilLoaded();
    // As if that building were on show already: the one case, besides a missing row, that refuses it.
    BuildingManager::instance().setCurrentBuildingID(BuildingGameData::instance().curLvID());
    OpenMenu();
    game.Play("tap MenuHome \n wait 1");
    EXPECT_EQ(Scenes::ActiveName(), "2048Ball");
    EXPECT_THAT(game.Windows(), ElementsAre("BallUI"));
    EXPECT_TRUE(game.CanTap("MenuReset")) << "the player can still choose another way";
}

}  // namespace
}  // namespace yard
