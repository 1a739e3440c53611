// The pointer, which is also the one finger, and the few keys that the game reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/Math.h"

namespace yard {

enum class Key { Enter, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
};

namespace Input {

/// In screen points from the bottom left.
Vec2 PointerPosition();
/// How far the pointer moved since the last frame.
Vec2 PointerDelta();
/// True only in the frame of the press.
bool WasPressed();
/// True only in the frame of the release.
bool WasReleased();
bool IsHeld();
/// Present from the frame of the press to the frame of the release.
std::optional<Touch> CurrentTouch();
/// Notches this frame, positive away from the player.
float Wheel();
bool WasKeyPressed(Key key);
/// The UTF-8 text typed this frame.
const std::string& TypedText();

// The window's side. Events wait for the next frame, and a frame sees at most one press or release.
void FeedMove(Vec2 position);
void FeedButton(Vec2 position, bool isDown);
void FeedWheel(float notches);
void FeedKey(Key key);
void FeedText(std::string_view text);
void BeginFrame();

}  // namespace Input
}  // namespace yard
