/*
 * Turns art names into images and composes the decorations made of them. Block makes the node and
 * its Image, Picture gives that a sprite, and Icon fits the sprite into a square; the decorations
 * build on these and borrow their movement from Motion.
 */
#include "content/kit/Pictures.h"

#include "content/kit/Motion.h"
#include "engine/resources/Resources.h"

namespace yard::kit {

SpritePtr Art(std::string_view art) {
    // "Coin" becomes "Common/Coin", while "Hex/Piece" is used as it stands.
    const bool hasFolder = art.find('/') != art.npos;
    return Resources::Require<Sprite>((hasFolder ? "" : "Common/") + std::string(art));
}

Image& Picture(SceneObject& parent, std::string name, std::string_view art, Place place, Vec2 size, Color tint) {
    return Block(parent, std::move(name), tint, place, size).SetSprite(Art(art));
}

Image& Icon(SceneObject& parent, std::string name, std::string_view art, Place place, float size) {
    return Picture(parent, std::move(name), art, place, Vec2(size)).SetKeepsAspect(true);
}

Image& Block(SceneObject& parent, std::string name, Color color, Place place, Vec2 size) {
    Image& image = Node(parent, std::move(name), place, size).Add<Image>();
    image.SetColor(color);
    return image;
}

Image& Sky(SceneObject& parent, SkyColors colors) {
    return Block(parent, "Sky", kWhite).SetGradient(colors.top, colors.bottom);
}

Image& Cloud(SceneObject& parent, Place place, float width) {
    Image& cloud = Icon(parent, "Cloud", "Cloud", place, width);
    cloud.SetAlpha(0.85f);
    // The period follows the size, so that clouds never move in step.
    Bob(cloud.Object(), 6, width / 36);
    return cloud;
}

SceneObject& Sunburst(SceneObject& parent, Place place, float size, Color color) {
    SceneObject& burst = Node(parent, "Sunburst", place, Vec2(size));
    // Taking the title's index puts the burst just beneath it in drawing order. This works only if
    // the title already exists; otherwise the burst stays last, over the earlier children.
    if (const SceneObject* title = parent.Find("Title")) burst.SetSiblingIndex(title->SiblingIndex());
    Spin(Picture(burst, "Rays", "Rays", {}, Vec2(size), color).Object());
    Picture(burst, "Glow", "Glow", {}, Vec2(size * 0.7f), color);
    return burst;
}

Image& Hand(SceneObject& parent, std::string name, Place place, float size) {
    constexpr Vec2 kFingertip{0.375f, 0.97f};
    Image& hand = Icon(parent, std::move(name), "Hand", place, size);
    // With the pivot on the fingertip, the place says where the finger points, and the tilt below
    // turns the hand about that point.
    hand.GetRect().SetPivot(kFingertip);
    hand.Object().SetLocalEuler({0, 0, 22});
    return hand;
}

Image& RedDot(SceneObject& parent, std::string name, Place place, float size) {
    Image& dot = Icon(parent, std::move(name), "Badge", place, size);
    Pulse(dot.Object(), 0.08f);
    return dot;
}

}  // namespace yard::kit
