// The ball game's card in the home window.
#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class Button;
class ComponentTween;
class Image;
class Text;

class Ball2048Item : public Component {
public:
    void UpdateUI();
    void OnBtn2048();

    Wired<Text> m_txtCurScore;
    Wired<Text> m_txtBestScore;
    Wired<Text> m_txtLevel;
    /// Marks the game played last.
    Wired<SceneObject> m_recent;
    Wired<Image> m_bg;
    Wired<Button> m_btnEnter;
    Wired<ComponentTween> m_aninScale;

private:
    void OnFirstFrame() override;
};

}  // namespace yard
