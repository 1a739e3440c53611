// What the ball game and the hexagon game show in the same way.
#pragma once

#include <functional>
#include <string>

#include "content/kit/Kit.h"
#include "engine/animation/ComponentTween.h"

namespace yard {

/// "2", "4" ... "8192", then "16K" ... "512K", "1M" and so on, up to level 109.
std::string MergeNumberText(int level);

/// Draws the game's ball or piece of that level in a window.
using NumberPicture = std::function<SceneObject&(SceneObject& parent, int level, kit::Place place, float size)>;

struct PlaneOfferCard {
    Button& close;
    Button& claim;
};
/// The dialog that offers a plane's launch for a video.
PlaneOfferCard PlaneOffer(SceneObject& root, const NumberPicture& picture, std::string_view promise);

/// A game's card in the home window, 640 by 250.
struct GameCard {
    Button& button;
    /// 240 by 218, for a picture of the game.
    SceneObject& scene;
    /// Holds the three texts and the PLAY button.
    SceneObject& details;
    Text& level;
    Text& score;
    Text& best;
    /// On the mark of the game played last.
    ComponentTween& recent;
};
GameCard HomeGameCard(SceneObject& parent, std::string name, std::string_view title, Color sceneColor,
                      kit::Place place);

}  // namespace yard
