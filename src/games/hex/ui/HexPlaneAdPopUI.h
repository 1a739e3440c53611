// Offers the plane's launch for a video.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;

class HexPlaneAdPopUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    Wired<Button> CloseBtn;
    Wired<Button> ClaimBtn;

private:
    void OnFirstFrame() override;
    void _Answer(bool launches);
};

}  // namespace yard
