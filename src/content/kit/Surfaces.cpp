/*
 * Builds the surfaces that windows stand on, from a few named sprites and one plain block.
 * `Dialog` ties them together in a fixed order: it reserves room on the root, stretches and shades
 * that root, and only then adds the card, which thus comes after its shade. Callers hang their
 * content on the object that comes back.
 */
#include "content/kit/Surfaces.h"

#include "content/kit/Motion.h"
#include "content/kit/Pictures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CoversScreen.h"
#include "engine/ui/LeastRoom.h"

namespace yard::kit {
namespace {

// As drawn in the sprites.
constexpr Insets kBoardShadow{24, 36, 24, 24};
constexpr Insets kCardShadow{12, 16, 12, 12};
constexpr float kPanelRadius = 24;
/// How far a dialog's title and close button rise above its card, with room to spare at the screen's edge; its
/// frame's shadow below takes less.
constexpr float kDialogReach = 62;

}  // namespace

SceneObject& FullScreen(SceneObject& root) {
    return Put(root, Stretched());
}

Image& Shade(SceneObject& parent, std::string name, Color color) {
    Image& shade = Block(parent, std::move(name), color);
    // The block is only stretched over its parent, which may be a column narrower than the screen.
    shade.Object().Add<CoversScreen>();
    return shade;
}

Image& Backdrop(SceneObject& root, Color color) {
    Image& backdrop = Shade(FullScreen(root), "Backdrop", color);
    backdrop.SetTakesHits(true);
    FadeIn(backdrop.Object());
    return backdrop;
}

SceneObject& Dialog(SceneObject& root, Vec2 size, Place place) {
    // The offset counts on both sides, as the room is centred. A height of 860 asks for 860 + 2 *
    // 62 = 984 units; with an offset of 30, up or down, it asks for 1044.
    KeepRoom(root, size.y + 2 * (kDialogReach + std::abs(place.offset.y)));
    Backdrop(root);
    return PopIn(Board(root, "Card", place, size));
}

void KeepRoom(SceneObject& root, float height) {
    // A root has one `LeastRoom`, shared with `DesignColumn`: the last call's height replaces an
    // earlier one, even a larger one.
    root.GetOrAdd<LeastRoom>().height = height;
}

SceneObject& DesignColumn(SceneObject& root) {
    auto& room = FullScreen(root).GetOrAdd<LeastRoom>();
    room.height = Canvas::kDesignHeight;
    room.fillsWidth = false;
    return root;
}

SceneObject& Board(SceneObject& parent, std::string name, Place place, Vec2 size) {
    Image& board = Picture(parent, std::move(name), "Dialog", place, size).SetOverhang(kBoardShadow);
    board.SetTakesHits(true);
    return board.Object();
}

SceneObject& Card(SceneObject& parent, std::string name, Place place, Vec2 size, Color tint) {
    return Picture(parent, std::move(name), "Card", place, size, tint).SetOverhang(kCardShadow).Object();
}

SceneObject& Well(SceneObject& parent, std::string name, Place place, Vec2 size) {
    return Picture(parent, std::move(name), "Well", place, size).Object();
}

SceneObject& Panel(SceneObject& parent, std::string name, Place place, Vec2 size, Color color, float radius) {
    // The sprite's corners are drawn for `kPanelRadius`, so a radius of 16 scales the slices by 16
    // / 24, about 0.67.
    return Picture(parent, std::move(name), "Panel", place, size, color).SetSliceScale(radius / kPanelRadius).Object();
}

SceneObject& Highlight(SceneObject& parent, std::string name, Color color) {
    return Picture(parent, std::move(name), "Frame", Stretched(-2), Vec2(0), color).Object();
}

}  // namespace yard::kit
