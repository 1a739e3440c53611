// Base of the guides that darken the screen but for one thing in the scene, and wait for a tap on it.
#pragma once

#include "games/hex/HexGameEventMgr.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;
class Image;
class UIRect;

class SpotlightGuide : public BaseWindow {
public:
    /// `guide` is the event that tells it where to point, and the one that it answers.
    explicit SpotlightGuide(HexGameEventType guide) : BaseWindow(WindowType::Popup), m_guide(guide) {}

    // Under another window it hides, or it would darken what that one points at.
    void OnPause() override;
    void OnResume() override;

    /// Its material takes the hole as "_UvRect".
    Wired<Image> BgMask;
    /// The frame around the hole, anchored at the bottom left.
    Wired<UIRect> PlaneGuideImage;
    Wired<Button> CallBackBtn;

protected:
    void OnWake() override;
    /// Closes the window and answers.
    void _Answer(bool result);

private:
    void _PointAt(const Args& param);

    HexGameEventType m_guide;
};

}  // namespace yard
