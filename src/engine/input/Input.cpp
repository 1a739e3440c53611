/*
 * Collects window events as they arrive and releases them to the game a frame at a time. The
 * feeding functions write to waiting queues, `BeginFrame` moves what is due into the current
 * state, and the queries read just that state. Answers therefore stay the same throughout a frame,
 * and `BeginFrame` must run once per frame, before the queries.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/system/Service.h"

namespace yard::Input {
namespace {

struct PointerEvent {
    Vec2 position;
    // Empty for a mere move, which leaves the button as it was.
    std::optional<bool> isDown;
};

struct KeysAndWheel {
    float wheel = 0;
    std::vector<Key> keys;
    std::string text;
};

struct InputState {
    std::deque<PointerEvent> waitingPointer;
    KeysAndWheel waiting;
    KeysAndWheel current;
    Vec2 position{0};
    Vec2 delta{0};
    bool isHeld = false;
    bool wasHeld = false;
};

InputState& State() {
    return Service<InputState>();
}

}  // namespace

Vec2 PointerPosition() {
    return State().position;
}

Vec2 PointerDelta() {
    return State().delta;
}

bool WasPressed() {
    return State().isHeld && !State().wasHeld;
}

bool WasReleased() {
    return !State().isHeld && State().wasHeld;
}

bool IsHeld() {
    return State().isHeld;
}

std::optional<Touch> CurrentTouch() {
    const InputState& state = State();
    // The delta of the first frame is left at zero, because that movement led up to the press and
    // is no part of the drag.
    if (WasPressed()) return Touch{TouchPhase::Began, state.position, Vec2(0)};
    if (WasReleased()) return Touch{TouchPhase::Ended, state.position, state.delta};
    if (!state.isHeld) return std::nullopt;
    return Touch{state.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved, state.position, state.delta};
}

float Wheel() {
    return State().current.wheel;
}

bool WasKeyPressed(Key key) {
    return std::ranges::count(State().current.keys, key) > 0;
}

const std::string& TypedText() {
    return State().current.text;
}

void FeedMove(Vec2 position) {
    State().waitingPointer.push_back({position, std::nullopt});
}

void FeedButton(Vec2 position, bool isDown) {
    State().waitingPointer.push_back({position, isDown});
}

void FeedWheel(float notches) {
    State().waiting.wheel += notches;
}

void FeedKey(Key key) {
    State().waiting.keys.push_back(key);
}

void FeedText(std::string_view text) {
    State().waiting.text += text;
}

void BeginFrame() {
    InputState& state = State();
    // Leaves the waiting side empty, so keys, text and wheel count for one frame.
    state.current = std::exchange(state.waiting, {});
    state.wasHeld = state.isHeld;
    const Vec2 before = state.position;
    // Stops after one change of the button; the remaining events wait. If a press and a release
    // arrive together, the press shows in this frame and the release in the next. Taken at once
    // they would cancel out and the tap would be lost.
    while (!state.waitingPointer.empty() && state.isHeld == state.wasHeld) {
        const PointerEvent event = state.waitingPointer.front();
        // A release waits a frame behind the last move, so that a drag ends where the pointer did.
        if (state.isHeld && event.isDown == false && state.position != before) break;
        state.waitingPointer.pop_front();
        state.position = event.position;
        state.isHeld = event.isDown.value_or(state.isHeld);
    }
    state.delta = state.position - before;
}

}  // namespace yard::Input
