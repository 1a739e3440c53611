// Tells the player that progress is not being saved, why, in which folder, and what they can do, and lets them play
// on.
#pragma once

#include <functional>

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;
class Text;

class SaveNoticeUI : public BaseWindow {
public:
    /// The folder's letters shrink no smaller; past that, the middle of the folder is left out.
    static constexpr float kSmallestFolderFont = 22;

    using BaseWindow::BaseWindow;

    /// `param`: the `Files::SaveTrouble`.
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
