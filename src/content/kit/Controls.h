// Bars, switches, lists and the text field.
#pragma once

#include "content/kit/Nodes.h"
#include "content/kit/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace yard::kit {

/// Shows a value; the player cannot drag it.
Slider& ProgressBar(SceneObject& parent, std::string name, Place place, Vec2 size = {400, 40}, Tone tone = Secondary);
/// The same look, driven through the fill amount of the image that it answers.
Image& FillBar(SceneObject& parent, std::string name, Place place, Vec2 size = {400, 40}, Tone tone = Secondary);

Toggle& Switch(SceneObject& parent, std::string name, Place place, bool isOn = false);
/// One state of a switch, for a window that shows and hides the two itself.
SceneObject& SwitchLook(SceneObject& parent, std::string name, bool isOn, Place place = {});

InputField& TextField(SceneObject& parent, std::string name, std::string_view hint, Place place, Vec2 size = {440, 72});

struct List {
    ScrollView& view;
    /// The parent of the cells.
    SceneObject& content;
};

/// Scrolls cells of any size in a column, or in a row.
List ScrollList(SceneObject& parent, std::string name, Place place, Vec2 size, float spacing = 16,
                Axis axis = Axis::Vertical);
/// Scrolls up and down, with as many cells across as fit.
List ScrollGrid(SceneObject& parent, std::string name, Place place, Vec2 size, Vec2 cellSize, float spacing = 16);

}  // namespace yard::kit
