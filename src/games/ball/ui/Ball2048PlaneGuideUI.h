// The window that offers the plane for a video.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;

class Ball2048PlaneGuideUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void OnEnter() override;
    void OnBtnClose();
    void OnBtnClaim();

    Wired<Button> m_btnClose;
    Wired<Button> m_btnClaim;
};

}  // namespace yard
