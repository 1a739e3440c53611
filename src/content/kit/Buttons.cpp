/*
 * Builds the kit's buttons in two stages: a look is put together as a small tree of objects, then
 * MakeButton adds KitButton to its root. AddFace makes the base of that tree, a root with a
 * HitArea and a stretched child named Face, and the builders hang pictures and text on the Face.
 * Since AddFace answers the Face, they get back to the root through Parent(). FaceOf, LabelOf and
 * IconOf later find the parts by name, so the names given here must match theirs.
 */
#include "content/kit/Buttons.h"

#include "content/kit/Labels.h"
#include "content/kit/Pictures.h"
#include "engine/system/Error.h"

namespace yard::kit {
namespace {

// Shares of a button's height.
constexpr float kFontShare = 0.42f;
constexpr float kIconShare = 0.62f;
constexpr float kMarginShare = 0.22f;
/// The face is higher than the middle, because of the lip below it.
constexpr float kLiftShare = 0.06f;

constexpr float kIconGap = 10;

SceneObject& AddFace(SceneObject& parent, std::string name, Place place, Vec2 size) {
    return Node(Node(parent, std::move(name), place, size).Add<HitArea>().Object(), "Face");
}

// Looks below the direct children too, since Label and Icon sit under the Face, and in a
// ButtonLook one level deeper, under Content. The error carries the button's path, to tell which
// one lacks the part.
SceneObject& PartOf(const Component& button, std::string_view name) {
    SceneObject* part = button.Object().FindDescendant(name);
    if (!part) throw Error(button.Object().Path() + " has no " + std::string(name));
    return *part;
}

}  // namespace

KitButton& MakeButton(SceneObject& object) {
    if (!object.Get<Graphic>()) object.Add<HitArea>();
    return object.Add<KitButton>();
}

KitButton& Button(SceneObject& parent, std::string name, std::string_view text, Tone tone, Place place, Vec2 size,
                  std::string_view icon) {
    return MakeButton(ButtonLook(parent, std::move(name), text, tone, place, size, icon));
}

KitButton& VideoButton(SceneObject& parent, std::string name, std::string_view text, Place place, Vec2 size,
                       Tone tone) {
    return Button(parent, std::move(name), text, tone, place, size, "Video");
}

KitButton& IconButton(SceneObject& parent, std::string name, std::string_view icon, Tone tone, Place place,
                      float size) {
    return MakeButton(IconButtonLook(parent, std::move(name), icon, tone, place, size));
}

KitButton& CloseButton(SceneObject& card, std::string name, Place place) {
    return IconButton(card, std::move(name), "Close", Primary, place, 80);
}

KitButton& FeatureButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view caption,
                         Place place, float size) {
    SceneObject& face = AddFace(parent, std::move(name), place, Vec2(size));
    face.Add<Image>(Art("RoundQuiet"));
    Icon(face, "Icon", icon, {0, size * 0.09f}, size * 0.8f);
    // The caption may run 15% wider than the button: at the default size of 104 it is set at 26
    // and may reach 119.6.
    Outlined(face, "Label", caption, Bottom(0, size * 0.07f), size * 0.25f, kWhite, kInk, size * 1.15f);
    return MakeButton(*face.Parent());
}

KitButton& TextButton(SceneObject& parent, std::string name, std::string_view text, Place place, Color color) {
    constexpr Vec2 kSize{300, 64};
    SceneObject& face = AddFace(parent, std::move(name), place, kSize);
    Label(face, "Label", text, {}, 32, color, kSize.x);
    return MakeButton(*face.Parent());
}

SceneObject& ButtonLook(SceneObject& parent, std::string name, std::string_view text, Tone tone, Place place, Vec2 size,
                        std::string_view icon) {
    SceneObject& face = AddFace(parent, std::move(name), place, size);
    // A stretched place ignores the size passed in, so the real one is read back before the shares
    // are taken from it.
    size = face.Get<UIRect>()->Size();
    face.Add<Image>(Art("Button" + std::string(tone.name))).SetSliceScale(size.y / kButtonSize.y);
    SceneObject& row = Row(face, "Content", {0, size.y * kLiftShare}, kIconGap);
    // At 236 by 96 the margins take 21.12 on each side and leave 193.76. An icon of 59.52 and the
    // gap of 10 cut that to 124.24 for the text.
    float room = size.x - 2 * size.y * kMarginShare;
    if (!icon.empty()) room -= Icon(row, "Icon", icon, {}, size.y * kIconShare).GetRect().Size().x + kIconGap;
    Outlined(row, "Label", text, {}, std::round(size.y * kFontShare), tone.text, tone.textOutline, room);
    return *face.Parent();
}

SceneObject& IconButtonLook(SceneObject& parent, std::string name, std::string_view icon, Tone tone, Place place,
                            float size) {
    SceneObject& face = AddFace(parent, std::move(name), place, Vec2(size));
    face.Add<Image>(Art("Round" + std::string(tone.name)));
    Icon(face, "Icon", icon, {0, size * kLiftShare * 0.8f}, size * kIconShare);
    return *face.Parent();
}

SceneObject& FaceOf(const Component& button) {
    return PartOf(button, "Face");
}

Text& LabelOf(const Component& button) {
    return *PartOf(button, "Label").Get<Text>();
}

Image& IconOf(const Component& button) {
    return *PartOf(button, "Icon").Get<Image>();
}

}  // namespace yard::kit
