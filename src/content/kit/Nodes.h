// Places, and the invisible objects that group and arrange the others.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"

namespace yard::kit {

/// Where the middle of a thing goes, measured from an anchor on its parent.
struct Place {
    constexpr Place() = default;
    constexpr Place(float x, float y, Vec2 anchor = Anchor::kCenter) : offset(x, y), anchor(anchor) {}
    constexpr Place(Vec2 offset) : offset(offset) {}

    Vec2 offset{0};
    Vec2 anchor{Anchor::kCenter};
    /// When set, the thing fills its parent instead, whatever size it was given.
    std::optional<Insets> insets;
};

// clang-format off
constexpr Place Top(float x, float y) { return {x, y, Anchor::kTop}; }
constexpr Place Bottom(float x, float y) { return {x, y, Anchor::kBottom}; }
constexpr Place Left(float x, float y) { return {x, y, Anchor::kLeft}; }
constexpr Place Right(float x, float y) { return {x, y, Anchor::kRight}; }
constexpr Place TopLeft(float x, float y) { return {x, y, Anchor::kTopLeft}; }
constexpr Place TopRight(float x, float y) { return {x, y, Anchor::kTopRight}; }
constexpr Place BottomLeft(float x, float y) { return {x, y, Anchor::kBottomLeft}; }
constexpr Place BottomRight(float x, float y) { return {x, y, Anchor::kBottomRight}; }
// clang-format on

Place Stretched(Insets insets = {});

/// Gives an existing object, such as a template's root, a rectangle.
SceneObject& Put(SceneObject& object, Place place, Vec2 size = Vec2(0));
SceneObject& Node(SceneObject& parent, std::string name, Place place = Stretched(), Vec2 size = Vec2(0));
/// Deactivates the object or the component's object, and hands it back.
template <class T>
T& Hidden(T& thing) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        thing.SetActive(false);
    } else {
        thing.Object().SetActive(false);
    }
    return thing;
}

// These three are as large as their active children, whose own places they override.
SceneObject& Row(SceneObject& parent, std::string name, Place place, float spacing = 16);
SceneObject& Column(SceneObject& parent, std::string name, Place place, float spacing = 16);
SceneObject& Grid(SceneObject& parent, std::string name, Place place, int columns, Vec2 cellSize, float spacing = 16);

}  // namespace yard::kit
