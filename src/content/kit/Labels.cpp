/*
 * Creates the game's text styles, from a bare line to a ribbon, a badge and a currency counter.
 * AddText is the common root: Label and Paragraph call it, Outlined decorates a Label, and the
 * rest put one of these on a picture. Builders that answer a Text leave its picture reachable as
 * the parent.
 */
#include "content/kit/Labels.h"

#include "content/kit/Pictures.h"

namespace yard::kit {
namespace {

// Shares of the font size.
constexpr float kSmallestShrink = 0.4f;
constexpr float kOutlineWidth = 0.09f;
constexpr float kLipDepth = 0.07f;

constexpr float kRibbonHeight = 106;
constexpr float kRibbonTail = 62;

Text& AddText(SceneObject& object, std::string_view text, float fontSize, Color color) {
    // Text that is too long shrinks to 40% of its size at most, so a size of 40 stops at 16.
    Text& label = object.Add<Text>(text, fontSize).SetShrinkToFit(fontSize * kSmallestShrink);
    label.SetColor(color);
    return label;
}

// Pivot and alignment must change together: the pivot decides which edge stays at the place when
// the width follows the text.
Text& Align(Text& label, Vec2 side) {
    label.GetRect().SetPivot(side);
    return label.SetAlignment(side);
}

}  // namespace

Text& Label(SceneObject& parent, std::string name, std::string_view text, Place place, float fontSize, Color color,
            float maxWidth) {
    SceneObject& object = Node(parent, std::move(name), place, {0, fontSize * Font::kLineHeight});
    Text& label = AddText(object, text, fontSize, color);
    // A stretched label already has its box from the parent, so fitting it to the text would undo
    // the place; maxWidth is then ignored.
    return place.insets ? label : label.SetMaxWidth(maxWidth).SetFitsContent(true, true);
}

Text& Outlined(SceneObject& parent, std::string name, std::string_view text, Place place, float fontSize, Color color,
               Color outline, float maxWidth) {
    return Label(parent, std::move(name), text, place, fontSize, color, maxWidth)
        .SetOutline(outline, fontSize * kOutlineWidth)
        .SetShadow(outline, {0, -fontSize * kLipDepth});
}

Text& AlignLeft(Text& label) {
    return Align(label, Anchor::kLeft);
}

Text& AlignRight(Text& label) {
    return Align(label, Anchor::kRight);
}

Text& Paragraph(SceneObject& parent, std::string name, std::string_view text, Place place, Vec2 size, float fontSize) {
    return AddText(Node(parent, std::move(name), place, size), text, fontSize, kInk).SetWrap(true);
}

Text& Ribbon(SceneObject& parent, std::string name, std::string_view text, Place place, float width) {
    SceneObject& ribbon = Picture(parent, std::move(name), "Ribbon", place, {width, kRibbonHeight}).Object();
    return Outlined(ribbon, "Text", text, {0, 12}, 48, kWhite, Primary.textOutline, width - 2 * kRibbonTail);
}

// A card 560 wide gets a ribbon of 430. The limits take over below 450 and above 630, giving 320
// and 500.
Text& Title(SceneObject& card, std::string_view text) {
    // The rest of the card's width is the close button's.
    const float width = std::clamp(card.Get<UIRect>()->Size().x - 130, 320.0f, 500.0f);
    return Ribbon(card, "Title", text, Top(0, -8), width);
}

Text& Badge(SceneObject& parent, std::string name, std::string_view text, Place place) {
    return Label(Icon(parent, std::move(name), "Badge", place, 48).Object(), "Text", text, {}, 26, kWhite, 30);
}

Pill CurrencyPill(SceneObject& parent, std::string name, std::string_view art, Place place, float width) {
    SceneObject& pill = Picture(parent, std::move(name), "Pill", place, {width, 62}).Object();
    Image& icon = Icon(pill, "Icon", art, Left(18, 2), 74);
    // The amount's box runs from 60 after the left end to 20 before the right, whatever the width.
    // The icon ends at 55, so the two never meet.
    return {pill, icon, Label(pill, "Amount", "0", {20, 3}, 34, kInk, width - 80)};
}

}  // namespace yard::kit
