/*
 * Creates the rectangles that everything else in the kit is built on. Node adds a child and Put
 * places it; Row, Column and Grid add a layout to such a node and let FitToContent size it.
 */
#include "content/kit/Nodes.h"

namespace yard::kit {
namespace {

SceneObject& FitToContent(Layout& layout) {
    layout.fitsWidth = layout.fitsHeight = true;
    return layout.Object();
}

}  // namespace

Place Stretched(Insets insets) {
    Place place;
    // Even insets of zero count as set, so Stretched() with no arguments fills the parent.
    place.insets = insets;
    return place;
}

SceneObject& Put(SceneObject& object, Place place, Vec2 size) {
    UIRect& rect = object.GetOrAdd<UIRect>();
    if (place.insets) {
        rect.Stretch(*place.insets);
    } else {
        // The size matters only on this path; a stretched rectangle takes its size from the
        // parent.
        rect.SetAnchor(place.anchor).SetSize(size).SetAnchoredPosition(place.offset);
    }
    return object;
}

SceneObject& Node(SceneObject& parent, std::string name, Place place, Vec2 size) {
    return Put(parent.AddChild(std::move(name)), place, size);
}

SceneObject& Row(SceneObject& parent, std::string name, Place place, float spacing) {
    return FitToContent(Node(parent, std::move(name), place).Add<LineLayout>(Axis::Horizontal, spacing));
}

SceneObject& Column(SceneObject& parent, std::string name, Place place, float spacing) {
    return FitToContent(Node(parent, std::move(name), place).Add<LineLayout>(Axis::Vertical, spacing));
}

SceneObject& Grid(SceneObject& parent, std::string name, Place place, int columns, Vec2 cellSize, float spacing) {
    return FitToContent(Node(parent, std::move(name), place).Add<GridLayout>(cellSize, Vec2(spacing), columns));
}

}  // namespace yard::kit
