#include "shell/windows/SaveNoticeUI.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace yard {

void SaveNoticeUI::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    m_txtReason->SetText(fmt::format("Your progress is not being saved: {}.", param.GetOr<std::string>(0, "")));
    m_txtFolder->SetText(param.GetOr<std::string>(1, ""));
    m_txtOutlook->SetText(param.GetOr(2, true)
                              ? "You can play on. The game saves again as soon as it can write there."
                              : "You can play on, but nothing more is saved until the game is started again.");
}

void SaveNoticeUI::OnFirstFrame() {
    m_btnOk->onClick.Connect(*this, [this] {
        Close();
        if (onRead) onRead();
    });
}

}  // namespace yard
