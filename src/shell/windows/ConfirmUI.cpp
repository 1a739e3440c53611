/*
 * Fills the dialog and turns either button into one answer.
 */
#include "shell/windows/ConfirmUI.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace yard {

void ConfirmUI::SetConfirmInfo(ConfirmType confirmType, std::string_view strTitle, std::string_view strContent,
                               std::function<void(bool)> callback) {
    // Every type but `ConfirmAndCancel`, `None` included, leaves the confirm button alone on show.
    m_btnCancel->Object().SetActive(confirmType == ConfirmType::ConfirmAndCancel);
    m_txtTitle->SetText(strTitle);
    m_txtContent->SetText(strContent);
    m_callback = std::move(callback);
}

void ConfirmUI::OnFirstFrame() {
    m_btnConfirm->onClick.Connect(*this, [this] { _Answer(true); });
    m_btnCancel->onClick.Connect(*this, [this] { _Answer(false); });
}

void ConfirmUI::_Answer(bool isConfirmed) {
    // Closed before the callback runs, so a window that the callback opens is not opened beneath
    // this dialog.
    Close();
    if (m_callback) m_callback(isConfirmed);
}

}  // namespace yard
