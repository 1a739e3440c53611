// What the merge games share: the level-up, game-over and clear windows, and the slide-out menu.
#pragma once

#include "content/kit/Buttons.h"

namespace yard {

class Game2048MenuUI;
class RewardWindow;

void RegisterResultContent();

/// Add it to a game's screen last, so that it slides over the rest.
Game2048MenuUI& GameMenu(SceneObject& screen);

// One for each file of this folder.
void BuildLevelUpWindow(SceneObject& root);
void BuildGameOverWindow(SceneObject& root);
void BuildClearWindow(SceneObject& root);

// Parts of the two reward windows.
/// The backdrop, the coin counter and a card that drops in; answers the card.
SceneObject& RewardCard(RewardWindow& window, Vec2 size);
/// A coin and the amount, in a hollow.
Text& RewardAmount(SceneObject& card, kit::Place place);
/// It wiggles once its animator is enabled.
kit::KitButton& VideoClaimButton(SceneObject& card, std::string_view text, kit::Place place);

}  // namespace yard
