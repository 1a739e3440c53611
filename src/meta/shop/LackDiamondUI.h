// Says that the diamonds do not suffice, and leads to the shop.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;

class LackDiamondUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void OnBtnMore();
    void OnBtnExit();

    Wired<Button> m_btnMore;
    Wired<Button> m_btnExit;

private:
    void OnFirstFrame() override;
};

}  // namespace yard
