// The measures of a tube, in its own space, and the order in which the ball scene is drawn.
#pragma once

#include <string_view>

#include "engine/render/SpriteRenderer.h"

namespace yard {

namespace TubeLayout {

/// Also the distance from one tube to the next.
inline constexpr float kHeight = 18;
/// With the walls.
inline constexpr float kOuterWidth = 8;
inline constexpr float kFloorY = -4.5f;
inline constexpr float kDropY = 3.3f;
inline constexpr float kLidY = 4.1f;
inline constexpr std::string_view kBallLayer = "Ball";

}  // namespace TubeLayout

enum class BallDepth {
    Back = -20,
    Gate = -10,
    Guide = -5,
    Ball = 0,
    Lid = 5,
    Sign = 6,
    Effect = 10,
    Plane = 20,
    Praise = 30
};

template <class T>
T& AtDepth(BallDepth depth, T& drawable) {
    drawable.sortingOrder = static_cast<int>(depth);
    return drawable;
}

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, SpritePtr sprite, Vec2 size, BallDepth depth,
                          Vec3 at = Vec3(0));
/// Outlined words in the middle of a square picture.
SpritePtr WordSprite(std::string_view text, Color color);

}  // namespace yard
