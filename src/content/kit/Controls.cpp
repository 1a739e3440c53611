/*
 * Assembles bars, switches, scrolling lists and a text field from nodes and pictures, then hands
 * the parts to the engine's control components. ProgressBar, FillBar and SwitchLook share MakeBar,
 * and differ in what they do with its fill. ScrollList and ScrollGrid share MakeList, which makes
 * the clipped window and its content, and then add the layout that arranges the cells.
 */
#include "content/kit/Controls.h"

#include "content/kit/Labels.h"
#include "content/kit/Pictures.h"
#include "content/kit/Surfaces.h"
#include "engine/ui/ClipRect.h"

namespace yard::kit {
namespace {

constexpr float kTrackHeight = 40;
constexpr float kTrackRim = 4;
constexpr Vec2 kSwitchSize{128, 58};
constexpr float kKnobSize = 68;
/// Leaves room for the cells' shadows.
constexpr float kListPadding = 12;

struct Bar {
    SceneObject& object;
    Image& fill;
};

Bar MakeBar(SceneObject& parent, std::string name, Place place, Vec2 size, Tone tone) {
    SceneObject& bar = Node(parent, std::move(name), place, size);
    // Track and fill are drawn for a height of 40, and the scale is taken from the real rectangle
    // because a stretched place overrides the size. A switch, 58 high, gets 1.45.
    const float scale = bar.Get<UIRect>()->Size().y / kTrackHeight;
    Picture(bar, "Track", "BarTrack", Stretched(), Vec2(0)).SetSliceScale(scale);
    // The rim shrinks with a thin bar but never grows: 2 for a height of 20, and still 4 for a
    // height of 58.
    SceneObject& area = Node(bar, "FillArea", Stretched(std::min(kTrackRim, kTrackRim * scale)));
    return {bar, Picture(area, "Fill", "Bar" + std::string(tone.name), Stretched(), Vec2(0)).SetSliceScale(scale)};
}

List MakeList(SceneObject& parent, std::string name, Place place, Vec2 size, Axis axis) {
    SceneObject& window = Node(parent, std::move(name), place, size);
    window.Add<HitArea>();
    window.Add<ClipRect>();
    ScrollView& view = window.Add<ScrollView>(axis);
    UIRect& content = *Node(window, "Content").Get<UIRect>();
    // The content spans the window across the scrolling axis and is pinned to the end where
    // reading starts, so added cells extend it downwards, or to the right in a row.
    if (axis == Axis::Vertical) {
        content.SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetPivot(Anchor::kTop);
    } else {
        content.SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft).SetPivot(Anchor::kLeft);
    }
    view.SetContent(content);
    return {view, content.Object()};
}

// Fits the content to its cells along the scrolling axis only; the other dimension comes from the
// anchors that MakeList set.
void GrowAlong(Layout& layout, Axis axis) {
    layout.padding = kListPadding;
    (axis == Axis::Vertical ? layout.fitsHeight : layout.fitsWidth) = true;
}

}  // namespace

Slider& ProgressBar(SceneObject& parent, std::string name, Place place, Vec2 size, Tone tone) {
    const Bar bar = MakeBar(parent, std::move(name), place, size, tone);
    Slider& slider = bar.object.Add<Slider>();
    slider.SetParts(bar.fill.GetRect());
    return slider;
}

Image& FillBar(SceneObject& parent, std::string name, Place place, Vec2 size, Tone tone) {
    return MakeBar(parent, std::move(name), place, size, tone).fill;
}

Toggle& Switch(SceneObject& parent, std::string name, Place place, bool isOn) {
    // As tall as the knob, 68, which is more than the bar's 58, so that the whole knob takes hits.
    SceneObject& object = Node(parent, std::move(name), place, {kSwitchSize.x, kKnobSize}).Add<HitArea>().Object();
    SceneObject& on = SwitchLook(object, "On", true);
    Toggle& toggle = object.Add<Toggle>();
    toggle.SetFaces(on, SwitchLook(object, "Off", false));
    toggle.SetOnSilently(isOn);
    return toggle;
}

SceneObject& SwitchLook(SceneObject& parent, std::string name, bool isOn, Place place) {
    const Bar bar = MakeBar(parent, std::move(name), place, kSwitchSize, Secondary);
    bar.fill.Object().SetActive(isOn);
    const float side = isOn ? 1 : -1;
    Label(bar.object, "Label", isOn ? "ON" : "OFF", {-side * 27, isOn ? 1.0f : -1.0f}, 24, isOn ? kWhite : kSand);
    // The knob's middle lies 34 from the centre, so its edge reaches 68, 4 past the end of the
    // bar. The label goes to the other side.
    Icon(bar.object, "Knob", "RoundQuiet", {side * (kSwitchSize.x - kKnobSize + 8) / 2, -1}, kKnobSize);
    return bar.object;
}

InputField& TextField(SceneObject& parent, std::string name, std::string_view hint, Place place, Vec2 size) {
    SceneObject& well = Well(parent, std::move(name), place, size);
    const Place inside = Stretched({22, 4});
    Text& placeholder = Label(well, "Hint", hint, inside, 30, kSoftInk).SetAlignment(Anchor::kLeft);
    InputField& field = well.Add<InputField>();
    // Both labels have a stretched place, so they keep the well's inner box instead of fitting
    // their text.
    field.SetParts(Label(well, "Text", "", inside, 30), placeholder.Object());
    return field;
}

List ScrollList(SceneObject& parent, std::string name, Place place, Vec2 size, float spacing, Axis axis) {
    const List list = MakeList(parent, std::move(name), place, size, axis);
    GrowAlong(list.content.Add<LineLayout>(axis, spacing), axis);
    return list;
}

List ScrollGrid(SceneObject& parent, std::string name, Place place, Vec2 size, Vec2 cellSize, float spacing) {
    const List list = MakeList(parent, std::move(name), place, size, Axis::Vertical);
    GrowAlong(list.content.Add<GridLayout>(cellSize, Vec2(spacing)), Axis::Vertical);
    return list;
}

}  // namespace yard::kit
