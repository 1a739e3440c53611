// Tells the rules at the start of every run.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;

class HexFirstEnterGuideUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    Wired<Button> CloseBtn;
    Wired<Button> CloseBtn1;

private:
    void OnFirstFrame() override;
    void _Finish();
};

}  // namespace yard
