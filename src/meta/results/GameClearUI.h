// Asks, before a run ends, whether the player wants to go on for a video. The game acts on the answer.
#pragma once

#include <functional>

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;
class Text;

class GameClearUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void Init(WindowAssetName name, const Args& param) override;
    /// `callback` runs once the window has closed.
    void SetCallback(std::function<void(bool)> callback) { m_resultCallback = std::move(callback); }

    void OnBtnClearBall() { _Answer(true); }
    void OnBtnCancel() { _Answer(false); }

    Wired<Button> m_btnClearBall;
    Wired<Button> m_btnCancel;
    Wired<Text> ClearBtnText;
    /// Before the decline button is shown.
    float m_timeDelay = 1;

private:
    void OnFirstFrame() override;
    void ShowCancelButton();
    void _Answer(bool isAccepted);

    std::function<void(bool)> m_resultCallback;
};

}  // namespace yard
