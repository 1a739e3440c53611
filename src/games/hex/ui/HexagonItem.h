// The hexagon game's card in the home window, and the rule that unlocks the game.
#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class Button;
class ComponentTween;
class Image;
class Text;

class HexagonItem : public Component {
public:
    /// By the ball game's level, or by having been played.
    static bool IsUnlocked();
    /// Tells the player what unlocks it.
    static void ShowUnlockTip();

    void UpdateUI();
    void OnBtnHexagon();

    Wired<Text> m_txtCurScore;
    Wired<Text> m_txtBestScore;
    Wired<Text> m_txtLevel;
    Wired<Text> m_txtUnlockTip;
    Wired<SceneObject> m_lockRoot;
    Wired<SceneObject> m_unlockRoot;
    Wired<SceneObject> m_tapHexGuide;
    /// Marks the game played last.
    Wired<SceneObject> m_recent;
    Wired<Button> m_btnEnter;
    Wired<Image> m_bg;
    Wired<ComponentTween> m_animScale;

private:
    void OnFirstFrame() override;
};

}  // namespace yard
