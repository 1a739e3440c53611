// The few pictures that the engine draws for itself. All are white, one unit wide, and share one texture.
#pragma once

#include "engine/render/Sprite.h"

namespace yard {

enum class StockSprite { Dot, Glow, Ring, Sparkle, Confetti, Shadow, Count };

SpritePtr GetStockSprite(StockSprite which);

}  // namespace yard
