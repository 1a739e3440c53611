/*
 * Checks interface effects by drawing them and sampling colours from a captured picture. Each of
 * the three effect tests lays a red sheet over the screen, runs frames so that it is drawn, and
 * reads points whose saturation or brightness shows what the effect did; a capture taken before
 * those frames would miss the change. The last test starts a game of its own in the building scene
 * and follows a floating gain by its scale, alpha and position instead of by pixels.
 */
#include <gmock/gmock.h>

#include "building/data/BuildingDefine.h"
#include "content/kit/Kit.h"
#include "core/resources/MaterialManager.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/effects/HUDCanvas.h"
#include "shell/effects/HUDItem.h"
#include "shell/effects/SetLightTexMaterial.h"
#include "shell/windows/WindowMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

// Zero for any grey, black and white included; the red 0xe83030 gives (232 - 48) / 255, about
// 0.72.
float Saturation(Color color) {
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
}

// A sum, not an average: white is 3, and the thresholds in the tests are on that scale.
float Brightness(Color color) {
    return color.r + color.g + color.b;
}

/// The interface's own looks, drawn by the real renderer over the whole screen.
struct EffectTest : testing::Test {
    EffectTest() { game.WaitUntilLoaded(); }

    /// A red sheet over the whole screen, above every window.
    static Image& Sheet(std::string_view material = {}) {
        Image& sheet = kit::Block(*WindowMgr::instance().m_topRoot, "Sheet", Rgb(0xe83030));
        // The clone keeps a test's `_Amount` or `_UvRect` on its own sheet instead of on the
        // shared material.
        if (!material.empty()) sheet.SetMaterial(Resources::Require<Material>(material)->Clone());
        return sheet;
    }

    static Color At(Vec2 share) { return Capture()->GetBilinear(share); }

    Game game;
};

TEST_F(EffectTest, GreyTakesTheColourAwayAndGreyFillOnlyAboveItsAmount) {
    Sheet(MaterialDefine::UIGray);
    game.Frames();
    EXPECT_LT(Saturation(At(Vec2(0.5f))), 0.02f);

    Image& filled = Sheet(MaterialDefine::UIGrayFill);
    filled.GetMaterial()->SetFloat("_Amount", 0.5f);
    game.Frames();
    const Color low = At({0.5f, 0.2f});
    const Color high = At({0.5f, 0.8f});
    // One half keeps its red, the other is grey: which is which depends only on how the picture is read back.
    EXPECT_NEAR(std::max(Saturation(low), Saturation(high)), Saturation(Rgb(0xe83030)), 0.05f);
    EXPECT_LT(std::min(Saturation(low), Saturation(high)), 0.02f);
}

TEST_F(EffectTest, TheGuideMaskShadesAllButItsHole) {
    Image& mask = Sheet(MaterialDefine::UIGuide);
    mask.SetColor(WithAlpha(Rgb(0), 0.8f));
    mask.GetMaterial()->SetVector("_UvRect", {0.3f, 0.3f, 0.7f, 0.7f});
    game.Frames();
    const Color hole = At(Vec2(0.5f));
    const Color shade = At(Vec2(0.05f));
    EXPECT_GT(Brightness(hole), Brightness(shade) + 0.5f) << "the hole shows the game beneath";
    // Black at alpha 0.8 lets a fifth of the picture through, so even white beneath comes to no
    // more than 3 * 0.2 = 0.6.
    EXPECT_LT(Brightness(shade), 0.6f);
}

TEST_F(EffectTest, ALightSweepsAcrossTheImageAndComesBack) {
    Image& image = Sheet();
    game.Frames();
    const float plain = Brightness(At(Vec2(0.5f)));
    image.Object().Add<SetLightTexMaterial>().speed = 0.5f;
    std::vector<float> middle;
    // 40 samples 0.05 seconds apart follow the centre for two seconds.
    for (int step = 0; step < 40; ++step) {
        game.Wait(0.05f);
        middle.push_back(Brightness(At(Vec2(0.5f))));
    }
    const auto [darkest, brightest] = std::ranges::minmax(middle);
    EXPECT_NEAR(darkest, plain, 0.02f) << "for most of each round the band is off the picture";
    EXPECT_GT(brightest, plain + 0.3f);
}

TEST(FloatingGainTest, GrowsOnItsWayThenRisesAndFadesAndComesBackAsNew) {
    Game building{{.firstScene = MainGameTypeDefine::e_Home}};
    building.WaitUntilLoaded();
    ASSERT_TRUE(HUDCanvas::instance());
    const auto item = [] {
        const auto items = HUDCanvas::instance()->Object().GetAllInChildren<HUDItem>();
        return items.empty() ? nullptr : items.front();
    };
    // The second round demands the same start as the first, so nothing of a faded gain may linger
    // in the next one.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        HUDCanvas::instance()->AddHUDItem(BuildingDefine::goldHud, "+25", Vec3(0), Vec3(0, 1, 0));
        HUDItem* gain = item();
        ASSERT_TRUE(gain);
        const Text& text = *gain->Object().Find("text")->Get<Text>();
        EXPECT_EQ(text.GetText(), "+25");
        EXPECT_EQ(gain->Object().LocalScale(), Vec3(0));
        building.Frames();
        const Vec3 start = gain->Object().LocalPosition();
        // One frame time less than `duration`, because the gain has been running since the frames
        // above.
        building.Wait(gain->duration - 1.0f / TestApp::kFramesPerSecond);
        EXPECT_NEAR(gain->Object().LocalScale().x, 1, 0.05f);
        EXPECT_NEAR(text.GetColor().a, 1, 0.05f);
        EXPECT_GT(gain->Object().LocalPosition().y, start.y + 10);
        building.Wait(0.3f);
        EXPECT_FALSE(item()) << "recycled once faded";
    }
    EXPECT_EQ(building.Errors(), "");
}

}  // namespace
}  // namespace yard
