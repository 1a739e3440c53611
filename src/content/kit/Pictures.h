// Icons and decoration.
#pragma once

#include "content/kit/Nodes.h"
#include "content/kit/Palette.h"
#include "engine/ui/Image.h"

namespace yard::kit {

/// A name without a folder is one of the common set. Throws an `Error` when there is no such sprite.
SpritePtr Art(std::string_view art);

/// Stretched, or sliced, to that size.
Image& Picture(SceneObject& parent, std::string name, std::string_view art, Place place, Vec2 size,
               Color tint = kWhite);
/// Keeps its shape within a square.
Image& Icon(SceneObject& parent, std::string name, std::string_view art, Place place = {}, float size = 72);
/// Plain colour with square corners.
Image& Block(SceneObject& parent, std::string name, Color color, Place place = Stretched(), Vec2 size = Vec2(0));

/// A gradient over the whole parent.
Image& Sky(SceneObject& parent, SkyColors colors = kDaySky);
Image& Cloud(SceneObject& parent, Place place, float width = 230);
/// Turning rays over a glow, to stand behind a prize. They pass behind a `Title`.
SceneObject& Sunburst(SceneObject& parent, Place place, float size, Color color = Rgb(0xffe680));
/// The pointing hand, with its fingertip at `place`.
Image& Hand(SceneObject& parent, std::string name, Place place = {}, float size = 130);
/// The red dot that asks for attention.
Image& RedDot(SceneObject& parent, std::string name = "RedDot", Place place = TopRight(-12, -12), float size = 34);

}  // namespace yard::kit
