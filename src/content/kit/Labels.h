// Text in the game's styles.
#pragma once

#include "content/kit/Nodes.h"
#include "content/kit/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace yard::kit {

/// One line, as wide as its text up to `maxWidth`, so that it also sits well in a `Row`.
Text& Label(SceneObject& parent, std::string name, std::string_view text, Place place = {}, float fontSize = 34,
            Color color = kInk, float maxWidth = 660);
/// A `Label` with an outline and a lip.
Text& Outlined(SceneObject& parent, std::string name, std::string_view text, Place place = {}, float fontSize = 40,
               Color color = kWhite, Color outline = kInk, float maxWidth = 660);
/// Makes a label start at its place instead of being centred on it.
Text& AlignLeft(Text& label);
/// Makes a label end at its place.
Text& AlignRight(Text& label);
/// Wrapping text. Unless placed, it fills a dialog between the title and a row of buttons.
Text& Paragraph(SceneObject& parent, std::string name, std::string_view text = {},
                Place place = Stretched({48, 144, 48, 72}), Vec2 size = Vec2(0), float fontSize = 34);

/// A ribbon with its text.
Text& Ribbon(SceneObject& parent, std::string name, std::string_view text, Place place, float width = 480);
/// A ribbon across the top edge of a dialog.
Text& Title(SceneObject& card, std::string_view text = {});
/// A red dot with a count. The dot is the text's parent.
Text& Badge(SceneObject& parent, std::string name, std::string_view text, Place place = TopRight(-12, -12));

struct Pill {
    SceneObject& object;
    Image& icon;
    Text& amount;
};

/// A counter with its icon over the left end.
Pill CurrencyPill(SceneObject& parent, std::string name, std::string_view art, Place place, float width = 200);

}  // namespace yard::kit
