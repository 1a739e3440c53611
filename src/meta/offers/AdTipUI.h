// Asks a player who has bought the ad-free option whether they want to watch a video for a prop.
#pragma once

#include <functional>
#include <string_view>

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;
class Image;

class AdTipUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    /// Calls `playVideo` at once, or for an ad-free player once they have agreed.
    static void AskUnlessAdsAreOn(std::string_view icon, std::function<void()> playVideo);

    /// `icon` is a sprite of the wheel's atlas. `callback` runs once the dialog has closed.
    void SetIcon(std::string_view icon, std::function<void(bool)> callback);
    void OnBtnConfirm() { _Answer(true); }
    void OnBtnCancel() { _Answer(false); }

    Wired<Button> m_btnConfirm;
    Wired<Button> m_btnCancel;
    Wired<Image> m_imgIcon;

private:
    void OnFirstFrame() override;
    void _Answer(bool isConfirmed);

    std::function<void(bool)> m_callback;
};

}  // namespace yard
