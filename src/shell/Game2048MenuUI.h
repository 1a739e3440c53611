// The menu that slides out over the ball and hexagon screens: home, reset, or the other game.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class Button;
class UIRect;

class Game2048MenuUI : public Component {
public:
    void Open() { PlayEnterAnim(); }
    void InitUI();
    void PlayEnterAnim();
    void PlayExitAnim();
    static void ExitCurrentGame();

    void OnBtnHome();
    void OnBtnReset();
    void OnBtnBall();
    void OnBtnHex();
    void OnBtnExit() { PlayExitAnim(); }
    /// From the moment it starts to slide out until it starts to slide back.
    bool IsOpen() const { return m_isOpen; }

    Wired<Button> m_btnHome;
    Wired<Button> m_btnReset;
    Wired<Button> m_btnBall;
    Wired<Button> m_btnHex;
    Wired<Button> m_btnExit;
    /// Fills the screen behind the open panel.
    Wired<Button> m_btnBg;
    /// The panel, which is open at an anchored x of 0.
    Wired<UIRect> m_rtAnim;

private:
    void OnFirstFrame() override;
    void _PutAwayOffTheScreen();
    void _SlideTo(float x, Ease ease);

    float m_startX = 0;
    bool m_isOpen = false;
};

}  // namespace yard
