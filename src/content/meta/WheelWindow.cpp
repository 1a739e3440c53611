/*
 * Builds the wheel's window: a disc of sectors, a rim of lights, a pointer, and the buttons and
 * counters around them. The disc carries the component that turns it, and gets the pointer's
 * animator, the speed curve and the duration from here. The pointer's clip is computed from that
 * same duration, so the clatter and the turn belong together. Parts are added from back to front:
 * stand, disc, rim, hub, pointer.
 */
#include "content/kit/Kit.h"
#include "content/meta/MetaContent.h"
#include "core/ui/BallAtlasMgr.h"
#include "engine/animation/Animator.h"
#include "meta/wheel/WheelFortuneFrameLights.h"
#include "meta/wheel/WheelFortuneItem.h"
#include "meta/wheel/WheelFortuneItemCtrl.h"
#include "meta/wheel/WheelFortuneUIPanel.h"
#include "shell/widgets/ButtonStaticAnim.h"

namespace yard {
namespace {

constexpr int kSectors = 8;
// Must be even: lit and unlit lights alternate, and an odd number would put two alike side by side
// where the ring closes.
constexpr int kLights = 16;
constexpr float kTurnSeconds = 3.6f;

void AddSector(SceneObject& disc, int index) {
    SceneObject& sector = kit::Node(disc, fmt::format("Sector{}", index + 1), {}, Vec2(0));
    // The sector is a point at the disc's centre, so turning it swings its children around the
    // disc. Index 2 is turned by 90 degrees, and its icon stays 208 units from the centre.
    sector.SetLocalEuler({0, 0, 360.0f * static_cast<float>(index) / kSectors});
    // Places count from 1, as the sectors' names do.
    sector.Add<WheelFortuneItem>().placeId = index + 1;
    kit::Hidden(kit::Picture(sector, "Select", "WheelFortune/Won", {0, 135}, {240, 290}));
    kit::Icon(sector, "Icon", "Coin", {0, 208}, 96);
    kit::Outlined(sector, "Num", "", {0, 142}, 32, kWhite, kit::kInk, 108);
}

void AddLights(SceneObject& wheel) {
    SceneObject& rim = kit::Picture(wheel, "Rim", "WheelFortune/Rim", {}, Vec2(640)).Object();
    rim.Add<WheelFortuneFrameLights>().intervalTime = 0.45f;
    for (int i = 0; i < kLights; ++i) {
        // The half step puts the first light at 11.25 degrees and the next at 33.75, so none sits
        // at the very top, under the pointer. They all lie 293 units from the centre.
        const Vec2 place = AngleAxis(360.0f * (static_cast<float>(i) + 0.5f) / kLights, kForward) * Vec3(0, 293, 0);
        SceneObject& light = kit::Node(rim, "Light", place);
        SceneObject& lit = kit::Picture(light, "Point_01", "Glow", {}, Vec2(84), Rgb(0xfff3a0)).Object();
        kit::Picture(lit, "Bulb", "Dot", {}, Vec2(24));
        // Exactly one of a light's two points starts active: the glow with its bulb on even
        // lights, the plain dot on odd ones.
        lit.SetActive(i % 2 == 0);
        kit::Picture(light, "Point_02", "Dot", {}, Vec2(20), Rgb(0xffb347)).Object().SetActive(i % 2 != 0);
    }
}

/// The pointer clatters against the pegs, ever more slowly.
ClipPtr PointerClatter() {
    std::vector<Clip::Key> keys{{0, Vec3(0)}};
    // Each round is one knock: up to 20 degrees after 35% of the gap, then back to 0 at its end.
    // The first peaks at 0.028 seconds and ends at 0.08; the next gap is 0.0888, so it ends at
    // 0.1688. `time` must advance before `gap` grows. The knocks stop at least 0.4 seconds before
    // the turn ends, while the disc barely moves.
    for (float time = 0, gap = 0.08f; time + gap < kTurnSeconds - 0.4f; time += gap, gap *= 1.11f) {
        keys.push_back({time + gap * 0.35f, {0, 0, 20}});
        keys.push_back({time + gap, Vec3(0)});
    }
    auto clip = std::make_shared<Clip>(kTurnSeconds);
    clip->Euler("", std::move(keys));
    return clip;
}

void AddWheel(SceneObject& container) {
    SceneObject& wheel = kit::Node(container, "Wheel", {0, 70});
    kit::Picture(wheel, "Stand", "WheelFortune/Stand", {0, -310}, {400, 166});
    SceneObject& disc = kit::Picture(wheel, "WheelFottuneItems", "WheelFortune/Disc", {}, Vec2(560)).Object();
    for (int i = 0; i < kSectors; ++i) AddSector(disc, i);
    AddLights(wheel);
    kit::Icon(kit::Picture(wheel, "Hub", "RoundGold", {0, -3}, Vec2(120)).Object(), "Star", "Star", {0, 7}, 74);

    // The pointer, like the rim and the hub, is a child of the wheel and not of the disc, so it
    // does not turn with the disc.
    SceneObject& pointer = kit::Node(wheel, "Pointer", {0, 318});
    kit::Picture(pointer, "Look", "WheelFortune/Pointer", {0, -20}, {80, 110});
    auto& turner = disc.Add<WheelFortuneItemCtrl>();
    turner.m_ArrowAnimator = pointer.Add<Animator>().AddState("rest").AddState("clatter", PointerClatter());
    // Has to match the name of the state added to the pointer's animator above.
    turner.animState = "clatter";
    // A key holds time, value and the slopes on either side. After a tenth of the time, 0.36
    // seconds, 16% of the way is done at a slope of 2.7; from there the curve flattens to a stop
    // at 1.
    turner.animationCurveTurn = Curve({{0, 0, 0, 0}, {0.1f, 0.16f, 2.7f, 2.7f}, {1, 1, 0, 0}});
    turner.max_turnTime = kTurnSeconds;
}

void AddVideoButton(SceneObject& container) {
    SceneObject& button =
        kit::ButtonLook(container, "BtnAds", "+5 SPINS", kit::Secondary, {0, -548}, {310, 88}, "Video");
    // The state names are read from the component, so the animator's states cannot drift from the
    // names it uses.
    const auto& idle = button.Add<ButtonStaticAnim>();
    auto wiggle = std::make_shared<Clip>(1.4f, WrapMode::Loop);
    // The keys end at 0.55 of 1.4 seconds, so each loop rests for 0.85 seconds between wiggles.
    wiggle->Euler("", {{0, Vec3(0)}, {0.1f, {0, 0, 5}}, {0.25f, {0, 0, -5}}, {0.4f, {0, 0, 3}}, {0.55f, Vec3(0)}});
    button.Child(0).Add<Animator>().AddState(idle.animStateName_idle).AddState(idle.animStateName_static, wiggle);
}

void AddTopBar(SceneObject& container) {
    SceneObject& top = kit::Node(container, "top", kit::Top(0, -58), {720, 100});
    const kit::Pill coins = kit::CurrencyPill(top, "Coin", "Coin", kit::Left(136, 0));
    // `CurrencyPill` takes a name for the pill alone, so its parts get theirs afterwards.
    coins.icon.Object().SetName("imgCoin");
    coins.amount.Object().SetName("txtCoin");
    kit::IconButtonLook(top, "BtnClose", "Close", kit::Primary, kit::Right(-62, 0), 80);
}

}  // namespace

void BuildWheelWindow(SceneObject& root) {
    auto& window = root.Add<WheelFortuneUIPanel>(WindowType::Popup);
    kit::Sky(kit::FullScreen(root), kit::kNightSky).SetTakesHits(true);
    SceneObject& container = ScreenContent(root, "Container");
    // Centred at 70 like the wheel, and wider than the rim's 640, so that the rays show all around
    // it.
    kit::Sunburst(container, {0, 70}, 920, Rgb(0xd9a8ff));
    AddWheel(container);
    kit::Ribbon(container, "Title", "LUCKY WHEEL", {0, 478}, 500);

    // The prize in the reward window flies to this very place, so `FlyAway` has to change along
    // with it.
    SceneObject& badge = kit::Node(container, "MultipleTimesTicket", {268, -212}, Vec2(150));
    const std::string atlas(BallAtlasMgr::WheelAtlas);
    // The two multipliers lie on top of each other, and the component holds both so that it can
    // show one.
    window.tipx3ImgObj = kit::Pulse(kit::Icon(badge, "Three", atlas + "/times_three", {}, 140).Object());
    window.tipx5ImgObj = kit::Pulse(kit::Icon(badge, "Five", atlas + "/times_five", {}, 140).Object());
    kit::Outlined(badge, "Info", "NEXT PRIZE", {0, -76}, 26);

    kit::CurrencyPill(container, "RaffleTicket", "Ticket", {-244, -250}, 150).amount.Object().SetName("Num");
    kit::Button(container, "BtnStart", "SPIN", kit::Primary, {0, -416}, {380, 132}).IsSoundOn = false;
    AddVideoButton(container);
    AddTopBar(container);
}

}  // namespace yard
