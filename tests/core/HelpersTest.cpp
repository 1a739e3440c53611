/*
 * Compares the helper functions for texts, clamped arithmetic, parsing, addresses, geometry and
 * scene objects with literal results. Formatters run through one table-driven check, and the other
 * helpers are called directly. Tests that build objects or read the log construct a TestApp first,
 * and later checks in them depend on the objects, flags and callbacks set up by earlier lines.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/helpers/GameObjectEx.h"
#include "core/helpers/NetUtil.h"
#include "core/helpers/ObjectEX.h"
#include "core/helpers/Saturate.h"
#include "core/helpers/StringEx.h"
#include "core/helpers/Util.h"
#include "core/helpers/Utility.h"
#include "core/helpers/Utils.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Error.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "shell/widgets/UIEventListener.h"
#include "support/TestApp.h"

namespace yard {
namespace {

// Streaming the number into the message tells which row failed, as one assertion serves the whole
// table. The map holds one text per number, so a repeated key would drop a row unnoticed.
void ExpectTexts(std::string (*format)(int), const std::map<int, std::string>& cases) {
    for (const auto& [number, text] : cases) EXPECT_EQ(format(number), text) << number;
}

TEST(Helpers, NumberAndTimeTexts) {
    // The unit is chosen before rounding, so 999950 stays in K and reads 1000.0K. 1250 rounds down
    // to 1.2K while 1950 rounds up to 2.0K. INT_MIN has no positive counterpart in int, so its
    // magnitude needs a wider type.
    ExpectTexts(Util::ConverteInt2LargeNumString, {{999, "999"},
                                                   {1000, "1.0K"},
                                                   {1234, "1.2K"},
                                                   {1250, "1.2K"},
                                                   {1950, "2.0K"},
                                                   {12'345, "12.3K"},
                                                   {999'950, "1000.0K"},
                                                   {1'000'000, "1.0M"},
                                                   {2'500'000, "2.5M"},
                                                   {1'000'000'000, "1.0B"},
                                                   {-1234, "-1.2K"},
                                                   {INT_MAX, "2.1B"},
                                                   {INT_MIN, "-2.1B"}});
    // Hours wrap at a day: 90000 seconds are 25 hours and read 01:00:00. Below a minute the text
    // changes to seconds with a suffix.
    ExpectTexts(Util::GetTimeString,
                {{0, "00s"}, {59, "59s"}, {65, "01:05"}, {3725, "01:02:05"}, {90'000, "01:00:00"}});
    // Hours run on here instead of wrapping, so 360000 seconds give 100, and minutes are shown
    // even when zero.
    ExpectTexts(Utility::FormatTime, {{59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {360'000, "100:00:00"}});
    // Decimals are cut, not rounded: 1048576 is 1.048 million and gives 1.04M.
    ExpectTexts(Utility::ConvertIntToString,
                {{999'999, "999999"}, {1'000'000, "1M"}, {1'048'576, "1.04M"}, {12'345'678, "12.34M"}});
}

TEST(Helpers, ArithmeticStopsAtTheLimits) {
    EXPECT_EQ(Saturate::Add(INT_MAX - 1, 5), INT_MAX);
    // The exact result is 2^31, one more than int can hold.
    EXPECT_EQ(Saturate::Subtract(0, INT_MIN), INT_MAX);
    EXPECT_EQ(Saturate::Multiply(-100'000, 100'000), INT_MIN);
    // A plain cast of a float outside the int range is undefined, so the bound has to be applied
    // before converting.
    EXPECT_EQ(Saturate::ToInt(3e9f), INT_MAX);
    EXPECT_EQ(Saturate::ToInt(-2.7f), -2);
    // NaN fails ordered comparisons with both limits, so clamping alone would let it through to
    // the cast.
    EXPECT_EQ(Saturate::ToInt(std::nanf("")), 0);
}

TEST(Helpers, Parsing) {
    // Two parts instead of three void the whole vector; the result is not (1, 2, 0).
    EXPECT_EQ(Util::ParseVector3("1,2"), Vec3(0));
    // With three parts, a bad one becomes 0 by itself and its neighbours are kept.
    EXPECT_EQ(Util::ParseVector3("1,x, 3.5"), Vec3(1, 0, 3.5f));
    EXPECT_EQ(StringEx::ParseInt(" +12 "), 12);
    // 2147483648 is INT_MAX + 1 and has to be refused rather than wrapped.
    for (const char* bad : {"", " ", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(StringEx::ParseInt(bad)) << bad;
    // The directory goes, and so does everything from the underscore on; without an underscore, as
    // in the next case, the extension is still cut.
    EXPECT_EQ(Util::SplitPrefix("a/b/worker_01(Clone).bin"), "worker");
    EXPECT_EQ(Util::SplitPrefix("a\\b\\tree.mesh"), "tree");
    // Six digits carry no alpha, so the colour comes back opaque, with FF appended.
    EXPECT_EQ(Utility::ColorToHex(Utility::HexToColor("ff7225")), "FF7225FF");
    EXPECT_THROW(Utility::HexToColor("ff72g5"), Error);
}

TEST(Helpers, Addresses) {
    TestApp app;
    // 1.2 has too few parts and 999 exceeds an octet, so both are passed over. The dot after the
    // real address must not spoil the match.
    EXPECT_EQ(Util::GetIPFromHtml("v1.2, 1.2.3.999 or <b>10.0.3.25.</b>"), "10.0.3.25");
    // The first octet lands in the highest byte, and long2ip reads it back in the same order.
    EXPECT_EQ(Util::IP2Long("1.2.3.4"), 0x01020304u);
    EXPECT_EQ(Util::long2ip(0xC0A80001), "192.168.0.1");
    // A file URL yields empty text and accounts for the one logged error.
    EXPECT_EQ(Util::HttpGetPageHtml("file:///etc/hostname", "utf-8"), "");
    EXPECT_EQ(app.Logged(LogLevel::Error), 1);
}

TEST(Helpers, Geometry) {
    EXPECT_NEAR(Utils::RoateVectorToVectorByMatrix({2, 0}, {0, 1}, 90).y, 2, 1e-5);
    // Opposite vectors leave the side of the turn open; the result goes through negative y.
    EXPECT_NEAR(Utils::RoateVectorToVectorByMatrix({2, 0}, {-1, 0}, 90).y, -2, 1e-5);
    EXPECT_FLOAT_EQ(Utils::GetParabolaY(10, 2, 5), 2);
    // Left is 270 here, where atan2(y, x) would give 180.
    EXPECT_FLOAT_EQ(Utils::ConvertVector2ToDegree(-1, 0), 270);
    // The first line is vertical, so a slope formula would divide by zero.
    EXPECT_EQ(Utils::GetIntersection({1, 0}, {1, 4}, {0, 0}, {2, 2}), Vec2(1, 1));
}

TEST(Helpers, SceneObjects) {
    struct Mark : Component {};
    TestApp app;
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& leaf = root.AddChild("Branch").AddChild("Leaf", {5, 6, 7});
    const Mark& mark = GameObjectEx::GetOrAddComponent<Mark>(leaf);
    EXPECT_EQ(Util::FindCompnent<Mark>(root, "Leaf", true), &mark);
    // This nearer Leaf now hides the deeper one. The search ends at the first match by name, even
    // though that object has no Mark.
    root.AddChild("Leaf");
    EXPECT_EQ(Util::FindCompnent<Mark>(root, "Leaf", true), nullptr);
    // The path leaves out the root's own name.
    EXPECT_EQ(Util::GetGameObjectPath(leaf), "Branch/Leaf");
    // The flag admits indirect parents; Branch lies between the two, so the strict form below
    // fails.
    EXPECT_TRUE(GameObjectEx::IsChildOf(leaf, root, true));
    EXPECT_FALSE(GameObjectEx::IsChildOf(leaf, root, false));
    EXPECT_FALSE(GameObjectEx::IsChildOf(leaf, leaf, true));

    // Height is kept: y stays 6 from the creation offset.
    TransformEx::SetPositionXZ(leaf, 1, 2);
    EXPECT_EQ(leaf.Position(), Vec3(1, 6, 2));
    GameObjectEx::SetLocalScale(leaf, 3);
    GameObjectEx::SetLocalScaleY(leaf, 4);
    EXPECT_EQ(GameObjectEx::GetLocalScaleXY(leaf), Vec2(3, 4));
    EXPECT_EQ(GameObjectEx::GetLocalScaleZ(leaf), 3);

    root.SetActive(false);
    // With the root off, the leaf already counts as inactive, so the call leaves its own flag on.
    // It would otherwise stay hidden when the root returns.
    Util::SetActiveEx(leaf, false);
    EXPECT_TRUE(leaf.IsActive());
}

TEST(Helpers, ObjectsByNameAndControlsToCallbacks) {
    struct Mark : Component {};
    TestApp app;
    SceneObject& root = SceneObject::Create("Item");
    SceneObject& hidden = root.AddChild("Box").AddChild("Item2");
    hidden.SetActive(false);
    root.AddChild("Item");
    // The search includes the starting object and compares whole names, and it also reaches
    // inactive objects such as Item2.
    EXPECT_EQ(ObjectEX::GetGameObjectByName(root, "Item"), &root);
    EXPECT_EQ(ObjectEX::GetGameObjectByName(root, "Item2"), &hidden);
    EXPECT_EQ(ObjectEX::GetGameObjectByName(root, "None"), nullptr);
    // The plural form matches parts of names: both objects called Item count, and so does Item2.
    EXPECT_EQ(ObjectEX::GetGameObjectsByName(root, "Item").size(), 3u);
    const Mark& hiddenMark = hidden.Add<Mark>();
    EXPECT_EQ(ObjectEX::FindComponentInChildren<Mark>(root, "Item2"), &hiddenMark);
    EXPECT_EQ(&ObjectEX::AddSingleComponent<Mark>(hidden), &hiddenMark);

    std::string heard;
    ObjectEX::AddBtnMsg(
        root, [&](SceneObject& go) { heard += "up:" + go.Name(); }, UIMSGType::OnPointUp);
    // A second callback for the same event replaces the first, so the lower-case text is not
    // heard.
    ObjectEX::AddBtnMsg(
        root, [&](SceneObject& go) { heard += "UP:" + go.Name(); }, UIMSGType::OnPointUp);
    ObjectEX::AddBtnMsg(
        root, [&](SceneObject&) { heard += "click"; }, UIMSGType::OnClick);
    // Without a Button on the object, AddBtnMsg attaches a listener to receive pointer events.
    ASSERT_NE(root.Get<UIEventListener>(), nullptr);
    root.Get<UIEventListener>()->OnPointerUp({});
    EXPECT_EQ(heard, "UP:Item");

    SceneObject& controls = SceneObject::Create("Controls");
    controls.Add<Button>();
    controls.Add<Toggle>();
    ObjectEX::AddBtnMsg(
        controls, [&](SceneObject& go) { heard += ",click:" + go.Name(); }, UIMSGType::OnClick);
    ObjectEX::AddToggleMsg(controls, [&](SceneObject&, bool isOn) { heard += isOn ? ",on" : ",off"; });
    // The object has no Slider, so this must pass without effect.
    ObjectEX::AddSiderMsg(controls, [&](float) { heard += ",slid"; });
    controls.Get<Button>()->OnPointerClick({});
    controls.Get<Toggle>()->SetOn(true);
    EXPECT_EQ(heard, "UP:Item,click:Controls,on");
    // With a Button present the click is wired to it, and no listener is added.
    EXPECT_EQ(controls.Get<UIEventListener>(), nullptr);

    Scenes::Register("Empty", [](SceneObject&) {});
    // The last argument decides whether the object outlives a scene load; a Ref turns false once
    // its object is destroyed.
    const Ref<Mark> kept = ObjectEX::CreatGOWithBehaviour<Mark>("Kept", false, true);
    const Ref<Mark> lost = ObjectEX::CreatGOWithBehaviour<Mark>("Lost", false, false);
    Scenes::Load("Empty");
    app.Frames();
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept->Object().Name(), "Kept");
    EXPECT_FALSE(lost);
}

}  // namespace
}  // namespace yard
