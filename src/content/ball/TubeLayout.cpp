/*
 * Makes small pieces for the ball scene: sprites hung on a parent at a named depth, and word
 * pictures that are painted through the resource cache and shared by their text.
 */
#include "content/ball/TubeLayout.h"

#include "content/kit/Palette.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/PaintText.h"

namespace yard {

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, SpritePtr sprite, Vec2 size, BallDepth depth,
                          Vec3 at) {
    return AtDepth(depth, parent.AddChild(std::move(name), at).Add<SpriteRenderer>(std::move(sprite), size));
}

SpritePtr WordSprite(std::string_view text, Color color) {
    constexpr int kSide = 256;
    return Resources::Shared<Sprite>("2048Ball/Word/" + std::string(text), [words = std::string(text), color] {
        // Keeps its own copy of the words, since the caller's view need not outlive the builder.
        auto picture = std::make_shared<Texture>(IVec2(kSide), WithAlpha(kit::kInk, 0));
        picture->hasMipmaps = true;
        // The text box runs from 4 to 252, which leaves a border of 4 pixels all round.
        PaintText(*picture, words, {Vec2(4), Vec2(kSide - 4)}, 76, color, {kit::kInk, 7});
        return std::make_shared<Sprite>(picture);
    });
}

}  // namespace yard
