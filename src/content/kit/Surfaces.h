// What the rest of a window stands on.
#pragma once

#include "content/kit/Nodes.h"
#include "content/kit/Palette.h"
#include "engine/ui/Image.h"

namespace yard::kit {

/// Makes a window's root fill the screen.
SceneObject& FullScreen(SceneObject& root);
/// `FullScreen`, dimming and blocking all behind it.
Image& Backdrop(SceneObject& root, Color color = kDim);
/// A `Backdrop` and a `Board` named "Card" that pops in; answers the card.
SceneObject& Dialog(SceneObject& root, Vec2 size, Place place = {});

/// Cream in a wooden frame, which is 18 units wide and 26 at the bottom. It blocks the pointer.
SceneObject& Board(SceneObject& parent, std::string name, Place place, Vec2 size);
/// A raised tile with a soft shadow: a list's cell, an offer.
SceneObject& Card(SceneObject& parent, std::string name, Place place, Vec2 size, Color tint = kWhite);
/// A hollow in a cream surface: a slot, the ground of a list.
SceneObject& Well(SceneObject& parent, std::string name, Place place, Vec2 size);
/// Flat colour with round corners; unless coloured, dark glass for text over a scene.
SceneObject& Panel(SceneObject& parent, std::string name, Place place, Vec2 size, Color color = WithAlpha(kDim, 0.5f),
                   float radius = 24);
/// A rounded outline around its parent: the mark of what is selected.
SceneObject& Highlight(SceneObject& parent, std::string name, Color color = kTeal);

}  // namespace yard::kit
