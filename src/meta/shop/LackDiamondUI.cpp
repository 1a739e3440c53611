/*
 * Wires the two buttons and reports the window's opening and both ways out of it to analytics.
 */
#include "meta/shop/LackDiamondUI.h"

#include "engine/ui/controls/Button.h"
#include "platform/BISDKMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

void LackDiamondUI::OnFirstFrame() {
    m_btnMore->onClick.Connect(*this, &LackDiamondUI::OnBtnMore);
    m_btnExit->onClick.Connect(*this, &LackDiamondUI::OnBtnExit);
    BISDKMgr::instance().TraceEvent(BIEventType::OpenGemNotEnoughUI);
}

// Leaving for the shop is traced as its own click; the close event comes from the exit button
// alone.
void LackDiamondUI::OnBtnMore() {
    BISDKMgr::instance().TraceEvent(BIEventType::ClickMoreGemBtn);
    Close();
    WindowMgr::instance().OpenUI(WindowAssetName::ShopUI);
}

void LackDiamondUI::OnBtnExit() {
    Close();
    BISDKMgr::instance().TraceEvent(BIEventType::CloseGemNotEnoughUI);
}

}  // namespace yard
