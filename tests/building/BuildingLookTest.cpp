// The town's main window and its guide on four screen shapes: what the player must read stays uncovered.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/system/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "shell/windows/WindowMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

constexpr float kBob = 10;  // how far a guide's hand bobs, in canvas units
constexpr float kLevelUpPulse = 0.06f;
constexpr float kSideClearance = 8;

bool Meet(const Rect& a, const Rect& b) {
    return !Intersection(a, b).IsEmpty();
}

Rect Grown(const Rect& rect, Vec2 by) {
    return {rect.min - by, rect.max + by};
}

struct BuildingLookTest : testing::TestWithParam<IVec2> {
    static AppConfig Sized() {
        AppConfig config = Game::DefaultConfig();
        config.screenSize = GetParam();
        return config;
    }

    float PixelsPerUnit() const { return static_cast<float>(GetParam().x) / 720; }

    /// `path` begins with the name of an object anywhere in the main window.
    static Rect Bounds(std::string_view path) {
        const std::size_t slash = std::min(path.find('/'), path.size());
        const SceneObject& window = WindowMgr::instance().Find(WindowAssetName::BuildingMainUI)->Object();
        const SceneObject* object = window.FindDescendant(path.substr(0, slash));
        if (object && slash < path.size()) object = object->Find(path.substr(slash + 1));
        if (!object) throw std::runtime_error("no " + std::string(path));
        return object->Get<UIRect>()->ScreenBounds();
    }

    /// The step's hand, as far as it bobs, meets neither its advice nor the middle of a text it points at.
    void ExpectHandClear(std::string_view step, std::initializer_list<std::string_view> texts) const {
        const Rect hand = Grown(Bounds(fmt::format("{}/Btn/Hand", step)), {0, kBob * PixelsPerUnit()});
        EXPECT_FALSE(Meet(hand, Bounds(fmt::format("{}/Btn/Advice", step)))) << step;
        for (const std::string_view text : texts)
            EXPECT_FALSE(hand.Contains(Bounds(text).Center())) << step << " " << text;
    }

    Game game{{.firstScene = MainGameTypeDefine::e_Home}, Sized()};
};

TEST_P(BuildingLookTest, TheGuidesHandsAndTheSideButtonsCoverNothingToRead) {
    game.WaitUntilLoaded();
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("GuideTapSpeedUp/Btn"); }, 40));
    game.Play("tap GuideTapSpeedUp/Btn");
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("GuidePlayerLvUp/Btn"); }));
    const Rect shade = Insets(-0.5f).Shrink(Bounds("guide/Backdrop"));
    EXPECT_TRUE(shade.Contains(Screen::Area().min) && shade.Contains(Screen::Area().max))
        << "the guide's shade dims the whole screen";
    ExpectHandClear("GuidePlayerLvUp", {});
    const Rect levelUp = Bounds("buildingTopUI/lvRoot/btnLevelUp");
    EXPECT_FALSE(Meet(Grown(levelUp, levelUp.Size() * kLevelUpPulse / 2.0f), Bounds("goldRoot/bg/gold")));

    game.Play("tap GuidePlayerLvUp/Btn \n wait 1 \n tap BtnClaim");
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("GuideWorkerCntLvUp/Btn"); }));
    game.Wait(1);  // the bottom row slides in
    ExpectHandClear("GuideWorkerCntLvUp", {"btnWorkers/Face/caption", "btnWorkers/Face/price"});
    // Clear also while the boost button pulses.
    EXPECT_GT(Bounds("right/BtnShortBuff/Face/bg/countDownBG").min.y - Bounds("right/BtnSelect").max.y,
              kSideClearance * PixelsPerUnit());
    EXPECT_EQ(game.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Phones, BuildingLookTest,
                         testing::Values(IVec2(720, 1080), IVec2(720, 1280), IVec2(1080, 2340), IVec2(1080, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace yard
