// The how-to-play overlay, which any press closes.
#pragma once

#include "engine/input/Input.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class GuideUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

private:
    void OnFrame() override {
        if (Input::WasPressed()) Close();
    }
};

}  // namespace yard
