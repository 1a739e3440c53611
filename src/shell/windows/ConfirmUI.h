// The shared yes-or-no dialog. Open it, then fill it with `SetConfirmInfo`.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;
class Text;

enum class ConfirmType { None = 0, Confirm = 1, ConfirmAndCancel = 2 };

class ConfirmUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    /// `callback` runs once the dialog has closed.
    void SetConfirmInfo(ConfirmType confirmType, std::string_view strTitle, std::string_view strContent,
                        std::function<void(bool)> callback);

    Wired<Text> m_txtTitle;
    Wired<Text> m_txtContent;
    Wired<Button> m_btnConfirm;
    Wired<Button> m_btnCancel;

private:
    void OnFirstFrame() override;
    void _Answer(bool isConfirmed);

    std::function<void(bool)> m_callback;
};

}  // namespace yard
