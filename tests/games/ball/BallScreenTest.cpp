// The ball game on phones of other shapes: a very tall one brings the camera closer and lifts the item buttons.
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "games/ball/ui/BallUI.h"
#include "shell/windows/WindowMgr.h"
#include "support/BallGame.h"

namespace yard {
namespace {

struct Shape {
    IVec2 size;
    bool isVeryTall;
    /// How far the item buttons rise beyond the stretch of the screen.
    float lift;
};

const BallUI& Hud() {
    return dynamic_cast<const BallUI&>(*WindowMgr::instance().Find(WindowAssetName::BallUI));
}

Vec2 ItemButtonsY() {
    return {Hud().m_wildBall.button->GetRect().AnchoredPosition().y,
            Hud().m_autoMerge.button->GetRect().AnchoredPosition().y};
}

float CameraZ() {
    return Camera::Main()->Object().Position().z;
}

TEST(BallScreen, OnlyAVeryTallScreenBringsTheCameraInAndLiftsTheItemButtons) {
    Vec2 designY{0};
    float designZ = 0;
    {
        BallGame game;
        designY = ItemButtonsY();
        designZ = CameraZ();
    }
    ASSERT_NE(designZ, -29);
    ASSERT_GT(designY.x * designY.y, 0);
    for (const Shape shape :
         {Shape{{1080, 1920}, false, 0}, Shape{{1080, 2160}, false, 0}, Shape{{1080, 2340}, true, 25}}) {
        SCOPED_TRACE(fmt::format("{} x {}", shape.size.x, shape.size.y));
        BallGame game({.screen = shape.size});
        EXPECT_FLOAT_EQ(CameraZ(), shape.isVeryTall ? -29 : designZ);
        const float stretch = static_cast<float>(shape.size.y) / (static_cast<float>(shape.size.x) / 720 * 1280);
        const Vec2 buttonsY = ItemButtonsY();
        EXPECT_NEAR(buttonsY.x, designY.x * stretch + shape.lift, 0.01f);
        EXPECT_NEAR(buttonsY.y, designY.y * stretch + shape.lift, 0.01f);
        EXPECT_EQ(game.Errors(), "");
    }
}

}  // namespace
}  // namespace yard
