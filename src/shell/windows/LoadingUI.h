// Covers a change of scene and shows how far it is.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class ComplexParamBase;
class Slider;

class LoadingUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void OnEnter() override;
    void OnExit() override;
    void SetProgress(float progress);

    Wired<Slider> m_progress;

private:
    void OnFirstFrame() override { SetProgress(0); }
    void _OnProgress(const ComplexParamBase* param);
};

}  // namespace yard
