/*
 * Starts the Hex game on screens of growing height and checks that the layout follows. A first
 * game on the default screen gives the reference height of the tool buttons, which the later games
 * are measured against.
 */
#include <gmock/gmock.h>

#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/board/ChessBoardMgr.h"
#include "games/hex/ui/HexUI.h"
#include "shell/windows/WindowMgr.h"
#include "support/HexGame.h"

namespace yard {
namespace {

struct Screen {
    IVec2 size;
    bool isTall;
    /// How far the tool buttons rise above where they stand on a screen of the design's shape.
    float toolLift;
};

float ToolY() {
    const auto& hud = dynamic_cast<const HexUI&>(*WindowMgr::instance().Find(WindowAssetName::HexUI));
    return hud.m_btnHammer->GetRect().AnchoredPosition().y;
}

TEST(HexScreen, TallScreensMoveTheCameraBackAndTheToolsDown) {
    float designY = 0;
    {
        // The braces end this game before the loop starts its own, since the managers are reached
        // through shared instances.
        HexGame game;
        designY = ToolY();
        EXPECT_FALSE(HexGameDataMgr::instance().IsSpecialScreen);
    }
    for (const Screen screen :
         {Screen{{1080, 1920}, false, 0}, Screen{{1080, 2160}, true, 0}, Screen{{1080, 2340}, true, 25}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.size.x, screen.size.y));
        HexGame game({.screen = screen.size});
        EXPECT_EQ(HexGameDataMgr::instance().IsSpecialScreen, screen.isTall);
        // The height relative to a 720 x 1280 shape of the same width: 1080 wide calls for 1920,
        // so 2160 gives 1.125 and 2340 about 1.219.
        const float stretch = static_cast<float>(screen.size.y) / (static_cast<float>(screen.size.x) / 720 * 1280);
        EXPECT_NEAR(ToolY(), designY * stretch + screen.toolLift, 0.01f);
        // Every cell stays on the screen.
        for (const auto& [cell, info] : ChessBoardMgr::instance().Cells()) {
            const Vec2 point = ScreenPointOfCell(cell);
            EXPECT_TRUE(point.x > 0 && point.x < screen.size.x && point.y > 0 && point.y < screen.size.y) << cell;
        }
        EXPECT_EQ(game.Errors(), "");
    }
}

}  // namespace
}  // namespace yard
