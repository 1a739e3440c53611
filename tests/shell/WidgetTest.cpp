/*
 * Exercises the shell's small building blocks in a loaded game: list panels, tweens, letter
 * spacing, coin bursts, flights, spins and the heat haze. The fixture registers a simple cell
 * template and offers twelve numbered entries, from which the list tests build panels, scroll them
 * and read back what the cells show. The other tests put a component on a fresh node, let game
 * time pass and compare the result with worked-out numbers. Many callbacks add to one shared
 * counter, so a callback that fires twice is noticed as well as one that never does.
 */
#include <gmock/gmock.h>

#include "content/kit/Kit.h"
#include "content/shell/ShellContent.h"
#include "core/scenepools/ObjectCachePool.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/LineLayout.h"
#include "shell/effects/DistortImageEffect.h"
#include "shell/effects/FlyToTarget.h"
#include "shell/effects/GoldParticleSystem.h"
#include "shell/effects/ParticleSystemFly.h"
#include "shell/effects/RotateSelf.h"
#include "shell/tweens/AxisTweens.h"
#include "shell/tweens/GlideTweens.h"
#include "shell/tweens/TweemUGUIColor.h"
#include "shell/tweens/TweenLoopHelper.h"
#include "shell/tweens/TweenRectPosition.h"
#include "shell/tweens/TweenTMProTextNum.h"
#include "shell/widgets/ItemPanel.h"
#include "shell/widgets/WordSpace.h"
#include "shell/windows/WindowMgr.h"
#include "support/Game.h"

namespace yard {
namespace {

using testing::ElementsAre;

// Records what the panel did to it. `shown` stays at -1 until the first refresh; a value that is
// not an int makes any_cast throw.
struct Cell : ObjectCache, IPanelItem {
    void OnSelectItem() override { isSelected = true; }
    void ItemRefresh(const std::any& value, int) override { shown = std::any_cast<int>(value); }

    int shown = -1;
    bool isSelected = false;
};

struct WidgetTest : testing::Test {
    // Loading comes first, since the nodes of the tests hang below WindowMgr's top root. The
    // entries then hold the numbers 0 to 11, so a cell's value is also its index.
    WidgetTest() {
        game.WaitUntilLoaded();
        RegisterTemplate("UI_Cell", [](SceneObject& root) { kit::Put(root, kit::Top(0, 0), {200, 80}).Add<Cell>(); });
        entries->resize(12);
        for (int i = 0; std::any & entry : *entries) entry = i++;
    }

    static SceneObject& Node() { return kit::Node(*WindowMgr::instance().m_topRoot, "Test", {}, {100, 100}); }

    // Built under a hidden host, so that both flags are set before the panel becomes active. The
    // view is 240 high and a cell 80, so three cells fit. The line layout is switched off for a
    // looping panel, whose recycled cells must keep the positions they are given.
    ItemPanel& MakePanel(bool isLoop) {
        SceneObject& host = kit::Hidden(Node());
        const kit::List list = kit::ScrollList(host, "List", {}, {200, 240}, 0);
        list.content.Get<LineLayout>()->SetEnabled(!isLoop);
        auto& panel = list.content.Add<ItemPanel>();
        panel.IsPage = true;
        panel.IsLoop = isLoop;
        host.SetActive(true);
        return panel;
    }

    // Position 0 is the end of the list and 1 its start. The frames before let the layout settle,
    // those after let the panel react to the scroll.
    void ScrollTo(ItemPanel& panel, float position) {
        game.Frames(2);
        panel.itpScr->SetNormalizedPosition(position);
        game.Frames(2);
    }

    static std::vector<int> Shown(const ItemPanel& panel) {
        std::vector<int> values;
        for (const auto& cell : panel.itemList) values.push_back(cell->Object().Get<Cell>()->shown);
        return values;
    }

    Game game;
    // Shared with the panel and not copied, which is why cleaning the panel empties it too.
    ItemPanel::SharedEntries entries = std::make_shared<ItemPanel::Entries>();
    int calls = 0;
};

// The cells have their values before a frame has run, but selection and callback wait for the next
// one. Index 1 counts from zero and means the cell that shows 8.
TEST_F(WidgetTest, AListFilledAtOnceSelectsAfterLayout) {
    ItemPanel& panel = MakePanel(false);
    panel.ItpRefreshItem(
        {7, 8, 9}, "UI_Cell", [&] { ++calls; }, 1);
    EXPECT_THAT(Shown(panel), ElementsAre(7, 8, 9));
    EXPECT_EQ(calls, 0);
    game.Frames();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(panel.Object().Find("item&1")->Get<Cell>()->isSelected);
}

TEST_F(WidgetTest, APagedListGrowsAtItsEnd) {
    ItemPanel& panel = MakePanel(false);
    panel.ItpAddRefreshItem(entries, "Cell/Any");
    // Pages hold five: 5, then 10, then the two that are left. The second 12 checks that a further
    // scroll at the end adds nothing.
    for (const std::size_t cells : {5, 10, 12, 12}) {
        EXPECT_EQ(panel.itemList.size(), cells);
        ScrollTo(panel, 0);
    }
    panel.itmClean();
    EXPECT_TRUE(entries->empty() && panel.itemList.empty());
}

TEST_F(WidgetTest, ALoopingListRecyclesCellsBothWays) {
    ItemPanel& panel = MakePanel(true);
    panel.ItpLoopRefreshItem(entries, "Cell/Any");
    ScrollTo(panel, 0);
    // Five cells serve twelve entries. Scrolling to the end moves the first cell behind the
    // others, where it shows entry 5.
    EXPECT_THAT(Shown(panel), ElementsAre(1, 2, 3, 4, 5));
    // Entry 5 lies five cell heights down: 5 times 80 is 400.
    EXPECT_EQ(panel.itemList.back()->Object().LocalPosition().y, -400);
    ScrollTo(panel, 1);
    EXPECT_THAT(Shown(panel), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(WidgetTest, TransitionsKeepTheirDelayAndHideTheElementOnTheWayOut) {
    SceneObject& element = kit::Hidden(Node());
    auto& group = element.Add<CanvasGroup>();
    element.Add<GlideTweenAlpha>().delayIn = 0.2f;
    element.Add<GlideTweenScale>();
    // The callback is set once for the element, which carries two tweens, and must fire once for
    // both together.
    GlideTweenTools::SetActive(element, true, true)->onFinishIn = [&] { ++calls; };
    game.Wait(0.15f);
    EXPECT_EQ(group.alpha, 0);
    // At 0.33 s the scale is past its goal of 1, near the top of its overshoot.
    game.Wait(0.18f);
    EXPECT_NEAR(element.LocalScale().x, 1.18f, 0.01f);
    game.Wait(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(group.alpha, 1);

    GlideTweenTools::SetActive(element, false, true);
    // On the way out the element has to end up inactive, not merely transparent.
    game.Wait(0.45f);
    EXPECT_FALSE(element.IsActive());
}

TEST_F(WidgetTest, ComponentTweensMoveOnlyTheirOwnValueAndAreReplayed) {
    SceneObject& object = Node();
    Text& label = object.Add<Text>();
    auto& number = TweenTMProTextNum::Begin(object, 1, 0, 10);
    number.SetFormat("+{0}");
    // At 0.55 of the way from 0 to 10 the label reads "+5": decimals are dropped, not rounded up.
    number.Sample(0.55f, false);
    EXPECT_EQ(label.GetText(), "+5");
    EXPECT_EQ(TweemUGUIColor::Begin(object, 0, kWhite).from, Rgb(0));

    auto& slide = Node().Add<TweenRectPosition>();
    slide.to = {40, 8};
    // The x of 3 must survive the tween below, which may write only y.
    object.SetLocalPosition({3, 0, 0});
    auto& rise = object.Add<TweenPositionAxis>();
    rise.axis = TweenPositionAxis::Axis_Y;
    rise.to = 100;
    object.Add<TweenLoopHelper>().duration = 2;
    game.Wait(1.5f);
    EXPECT_EQ(Vec2(object.LocalPosition()), Vec2(3, 100));
    EXPECT_EQ(slide.value(), Vec2(40, 8));
    // At 2.25 s the loop of 2 s has restarted the tween, which is a quarter of a second into its
    // second run: y is near 25 of 100 again.
    game.Wait(0.75f);
    EXPECT_NEAR(object.LocalPosition().y, 25, 4);
}

TEST_F(WidgetTest, LetterSpacingFollowsTheAlignment) {
    // One shift for each character, the line break included, with a spacing of 2. A line is
    // aligned by itself, so the lone "c" stays at 0 whether centred or on the right.
    const struct {
        const char* text;
        Vec2 alignment;
        std::vector<float> shifts;
    } cases[] = {
        {"abc", Anchor::kLeft, {0, 2, 4}},
        {"abc", Anchor::kCenter, {-3, -1, 1}},
        {"ab\nc", Anchor::kRight, {-2, 0, 2, 0}},
        {"ab\nc", Anchor::kCenter, {-1, 1, 3, 0}},
    };
    for (const auto& each : cases) {
        SceneObject& label = Node().Add<Text>(each.text).SetAlignment(each.alignment).Object();
        // A character has four vertices and they begin at x 0, so the x found afterwards is the
        // shift itself: vertices 4 to 7 belong to the second character.
        std::vector<Vertex> vertices(4 * each.shifts.size(), Vertex{Vec3(0)});
        label.Add<WordSpace>(2).ModifyMesh(vertices);
        for (std::size_t i = 0; i < vertices.size(); ++i)
            EXPECT_EQ(vertices[i].position.x, each.shifts[i / 4]) << each.text;
    }
}

TEST_F(WidgetTest, CoinsReachTheirTargetAndARestartedBurstFinishesOnce) {
    SceneObject& window = kit::Hidden(Node());
    GoldParticleSystem& burst = CoinBurst(window);
    const SceneObject& counter = kit::Node(window, "Counter", {-250, 500});
    window.SetActive(true);
    burst.SetParticleSystem(nullptr, counter, 50).onFinish = [&] { ++calls; };
    const ParticleSystem& stream = *burst.m_particleSystemFly_01->Object().Get<ParticleSystem>();
    // Starts far away, so a burst without any coins fails the distance check.
    float nearest = 1e9f;
    for (int frame = 0; frame < 60; ++frame) {
        game.Frames();
        for (const Particle& coin : stream.Object().Get<ParticleSystem>()->Particles()) {
            nearest = std::min(nearest, glm::distance(coin.position, counter.LocalPosition()));
        }
    }
    EXPECT_LT(nearest, 40);
    // Restarts while the first burst is still unfinished. The callback set above stays in place
    // and must be called for the second burst alone.
    burst.SetParticleSystem(nullptr, counter, 50);
    game.Wait(0.5f);
    EXPECT_EQ(calls, 0);
    game.Wait(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, EveryFlightEndsOnItsTargetAsItBegan) {
    SceneObject& plane = SceneObject::Create("Plane");
    auto& flight = plane.Add<FlyToTarget>();
    SceneObject& target = SceneObject::Create("Target");
    for (int trip = 1; trip <= 6; ++trip) {
        target.SetPosition({game.dice.InsideUnitCircle() * 5.0f, 0});
        flight.Fly(target, [&] { ++calls; });
        // Waits slightly longer than the longest flight, so the plane has arrived wherever the
        // random target lies.
        game.Wait(flight.m_maxTime + 0.1f);
        EXPECT_EQ(calls, trip);
        EXPECT_LT(glm::distance(plane.Position(), target.Position()), 1e-4f);
        // No rotation plus a scale of 1 gives (1, 1, 1): the flight has undone its own turning and
        // scaling.
        EXPECT_EQ(plane.LocalEuler() + plane.LocalScale(), Vec3(1));
    }
}

TEST_F(WidgetTest, ASteppedSpinJumpsByWholeSteps) {
    auto& spin = Node().Add<RotateSelf>();
    spin.rotateMode = RotateSelf::RotateMode::IntervalAngle;
    spin.rotateDirection = RotateSelf::RotateDirection::Z_P;
    spin.intervalAngle = 90;
    spin.rotateSpeed = 4;
    game.Wait(1.6f);
    // Two full steps of 90 degrees fit into 1.6 s, and the angle is exact because nothing lies
    // between steps.
    EXPECT_EQ(spin.Object().LocalEuler(), Vec3(0, 0, 180));
}

TEST_F(WidgetTest, HeatHazeShiftsThePictureByItsMap) {
    SceneObject& eye = SceneObject::Create("Eye");
    auto& camera = eye.Add<Camera>();
    camera.depth = 1000;
    // The camera draws no objects, only the backdrop running between white and black, so a shift
    // of the picture shows as a change of brightness.
    camera.cullingMask = 0;
    camera.backdrop = Backdrop::Sky;
    camera.skyColor = kWhite;
    camera.backgroundColor = Rgb(0);
    auto& map = eye.AddChild("Map").Add<Camera>();
    map.cullingMask = 0;
    map.backgroundColor = Rgb(0x80ff00);
    auto& haze = eye.Add<DistortImageEffect>();
    haze.IEHeatMaterial = Resources::Require<Material>("Common/Mat/HeatHaze");
    haze.IEHeatMaterial->SetFloat("_Strength", 0.5f);
    game.Frames();
    const float bent = Capture()->GetBilinear(Vec2(0.5f)).r;
    haze.SetEnabled(false);
    // The same pixel without the effect is the reference. The 0.25 equals the strength of 0.5
    // times the 0.5 by which the map's green (0xff) lies above the middle.
    EXPECT_NEAR(bent - Capture()->GetBilinear(Vec2(0.5f)).r, 0.25f, 0.05f);
}

}  // namespace
}  // namespace yard
