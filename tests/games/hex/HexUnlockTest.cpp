#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/system/Prefs.h"
#include "support/Game.h"

namespace yard {
namespace {

struct Unlock {
    int ballLevel;
    bool hasEnteredHex;
    bool opens;
};

// The ball game's menu leads to the hexagon game from the ball level of tuning value 1000, or once it has been entered.
TEST(HexUnlock, TheBallGamesMenuOpensTheHexagonGameOnlyOnceItIsUnlocked) {
    for (const Unlock unlock :
         {Unlock{1, false, false}, Unlock{2, false, false}, Unlock{3, false, true}, Unlock{1, true, true}}) {
        SCOPED_TRACE(fmt::format("ball level {}, {}entered", unlock.ballLevel, unlock.hasEnteredHex ? "" : "never "));
        Game game({.firstScene = MainGameTypeDefine::e_Ball2048});
        Prefs::SetInt("ball_level", unlock.ballLevel);
        Prefs::SetInt("HexFirstEnterGameGuideStr", unlock.hasEnteredHex);
        game.WaitUntilLoaded();
        game.Tap("Menu");
        game.Wait(1);
        game.Tap("MenuHex");
        game.Wait(0.5f);
        game.WaitUntilLoaded();
        EXPECT_EQ(Scenes::ActiveName(), unlock.opens ? "2048Hex" : "2048Ball");
        EXPECT_EQ(game.Shows("Unlock at 2048ball level3"), !unlock.opens);
        EXPECT_EQ(game.Errors(), "");
    }
}

}  // namespace
}  // namespace yard
