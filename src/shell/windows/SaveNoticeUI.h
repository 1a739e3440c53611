// Tells the player that progress is not being saved, why, and in which folder, and lets them play on.
#pragma once

#include <functional>

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;
class Text;

class SaveNoticeUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    /// `param`: the reason (a text that follows "not being saved: "), the folder (a text), and whether the game
    /// keeps trying (a bool).
    void Init(WindowAssetName name, const Args& param) override;

    Wired<Text> m_txtReason;
    Wired<Text> m_txtFolder;
    Wired<Text> m_txtOutlook;
    Wired<Button> m_btnOk;

    /// Told when the player closes the notice.
    std::function<void()> onRead;

private:
    void OnFirstFrame() override;
};

}  // namespace yard
