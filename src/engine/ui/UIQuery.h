// Asks what the canvases show, as the player sees it.
#pragma once

#include <vector>

#include "engine/system/Math.h"

namespace yard {

class Graphic;
class Text;

/// The topmost graphic that takes a hit at that screen point; null when there is none.
Graphic* GraphicAt(Vec2 screenPoint);
/// Bottom to top, without those that are empty, faded out, off the screen, clipped away or behind an opaque image.
std::vector<Text*> VisibleTexts();

}  // namespace yard
