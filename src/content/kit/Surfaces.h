// What the rest of a window stands on.
#pragma once

#include "content/kit/Nodes.h"
#include "content/kit/Palette.h"
#include "engine/ui/Image.h"

namespace yard::kit {

/// Makes a window's root fill the screen.
SceneObject& FullScreen(SceneObject& root);
/// Flat colour over the whole screen, also beside the column that a window may keep to.
Image& Shade(SceneObject& parent, std::string name, Color color = kDim);
/// `FullScreen`, dimming and blocking all behind it.
Image& Backdrop(SceneObject& root, Color color = kDim);
/// A `Backdrop` and a `Board` named "Card" that pops in; answers the card. The window keeps room for the card, its
/// title and its close button: a shorter screen shows the whole window smaller.
SceneObject& Dialog(SceneObject& root, Vec2 size, Place place = {});
/// A window's root that needs `height` units to stand whole is shown smaller on a shorter screen.
void KeepRoom(SceneObject& root, float height);
/// `FullScreen` for a game's screen around a scene that its camera shows whole at the canvas's designed shape: on a
/// wider screen, where the camera shows that scene smaller, the screen keeps to a column of the designed shape over the
/// middle, at the same scale.
SceneObject& DesignColumn(SceneObject& root);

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
