/*
 * Builds the window that presents a prize over the wheel's window. Only the animator is stored in
 * the window's component; the closing clip reaches its targets by path from the root, so the names
 * and nesting of the objects must stay as they are. When that clip ends, it calls back into the
 * component.
 */
#include "content/kit/Kit.h"
#include "content/meta/MetaContent.h"
#include "content/shell/ShellContent.h"
#include "engine/animation/Animator.h"
#include "meta/wheel/WheelFortuneRewardPanel.h"
#include "shell/effects/GoldParticleSystem.h"
#include "shell/tweens/GlideTweens.h"
#include "shell/widgets/TextNumberEffect.h"

namespace yard {
namespace {

// Both the prize's place and the first key of its flight: were they to differ, the prize would
// jump as the clip starts.
constexpr Vec3 kPrizePlace{0, 130, 0};

void AddPrize(SceneObject& container) {
    SceneObject& prize = kit::Node(container, "WheelFortuneItem", Vec2(kPrizePlace));
    kit::Sunburst(prize, {}, 640, kit::kGold);
    // Enlarged by scale, not by size: 96 * 2.5 = 240 units.
    kit::Icon(prize, "Icon", "Coin", {}, 96).Object().SetLocalScale(2.5f);
    kit::Outlined(prize, "Info", "", {0, -178}, 84, kit::kGold).Object().Add<TextNumberEffect>();
    kit::Outlined(prize, "Intr", "", {0, -262}, 40);
}

void AddButtons(SceneObject& container) {
    SceneObject& area = kit::Node(container, "AreaBtn", {0, -290});
    area.Add<GlideTweenScale>();
    kit::ButtonLook(area, "BtnClaim", "CLAIM", kit::Primary, {}, kit::kWideButtonSize);
    kit::ButtonLook(area, "BtnNoAds", "NO THANKS", kit::Quiet, {0, -120}, {250, 76});

    // Stands on the same spot as "BtnClaim", so only one of the two should show.
    SceneObject& video = kit::ButtonLook(area, "BtnAds", "GET IT", kit::Primary, {}, {380, 108}, "Video");
    // The look's first child is renamed and also carries the "BtnInfo" text, which relies on the
    // order in which `ButtonLook` makes its children. The content moves to the left to leave room
    // for that text.
    video.Child(0).SetName("BtnIcon");
    video.FindDescendant("Content")->Get<UIRect>()->SetAnchoredPosition({-36, 6});
    kit::Outlined(video.Child(0), "BtnInfo", "", {116, 6}, 52, kit::kGold, kit::Primary.textOutline);
}

/// The multiplier flies to its badge beside the wheel.
ClipPtr FlyAway() {
    constexpr float kSeconds = 0.55f;
    auto clip = std::make_shared<Clip>(kSeconds);
    // The flight ends at (268, -212), where `BuildWheelWindow` puts its badge. Both containers
    // come from `ScreenContent` and so share one scale, which is why the same numbers meet on the
    // screen. The buttons are gone after 0.15 seconds, well before the callback at the end.
    clip->Position("Container/WheelFortuneItem", {{0, kPrizePlace}, {kSeconds, {268, -212, 0}, Ease::InBack}})
        .Scale("Container/WheelFortuneItem", {{0, Vec3(1)}, {kSeconds, Vec3(0.3f)}})
        .Scale("Container/AreaBtn", {{0, Vec3(1)}, {0.15f, Vec3(0)}})
        .At(kSeconds, [](SceneObject& root) { root.Get<WheelFortuneRewardPanel>()->OnSuccessVideoAdsAni(); });
    return clip;
}

}  // namespace

void BuildWheelRewardWindow(SceneObject& root) {
    auto& window = root.Add<WheelFortuneRewardPanel>(WindowType::Popup);
    // Used without a dimming colour, for its other effects: it stretches the root and keeps the
    // pointer from the window behind.
    kit::Backdrop(root, Color(0));
    // The wheel window's coin counter stays in view above it: the coins fly there.
    constexpr float kBelowCounter = 104;
    // The counter shrinks with its window's content, so the gap must shrink too: at a scale of
    // 0.75 it is 78 units.
    const float curtainTop = kBelowCounter * ScreenContentScale();
    kit::Sky(kit::Node(root, "Curtain", kit::Stretched({0, 0, 0, curtainTop})), {Rgb(0x35277f), kit::kNightSky.bottom});
    SceneObject& container = ScreenContent(root, "Container");
    AddPrize(container);
    // `Ribbon` answers a part inside the ribbon, so the parent is what pops in, banner and text
    // together.
    kit::PopIn(*kit::Ribbon(container, "Title", "YOU WON", {0, 400}, 480).Object().Parent());

    SceneObject& badge = kit::Picture(container, "MultipleTimesTicket", "RoundViolet", {180, 230}, Vec2(140)).Object();
    badge.Add<GlideTweenScale>();
    kit::Outlined(badge, "Info", "", {0, 6}, 64, kWhite, kit::Violet.textOutline);

    AddButtons(container);
    SceneObject& top = kit::Node(container, "top", kit::Top(0, -58), {720, 100});
    kit::IconButtonLook(top, "BtnClose", "Close", kit::Primary, kit::Right(-62, 0), 80).Add<GlideTweenScale>();
    CoinBurst(kit::Node(container, "GoldGfx")).Object().SetName("effect_gold_flyIn");
    kit::Node(root, "BgMask").Add<HitArea>();
    // "rest" has no clip, so it moves nothing; the flight belongs to the closing state.
    window.windowAni = root.Add<Animator>().AddState("rest").AddState("wheelFortuneAni_Close", FlyAway());
}

}  // namespace yard
