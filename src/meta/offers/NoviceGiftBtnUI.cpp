/*
 * Asks for the seconds left once per real second, shows or hides the button accordingly, and opens
 * the gift's window on a click.
 */
#include "meta/offers/NoviceGiftBtnUI.h"

#include "core/helpers/Utility.h"
#include "engine/ui/Text.h"
#include "gamedata/GameDataMgr.h"
#include "meta/offers/ActivityCaster.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

void NoviceGiftBtnUI::OnFrame() {
    if (m_ticker.IsDue()) UpdateBuyTime();
}

void NoviceGiftBtnUI::UpdateBuyTime() {
    // More than a query: `CountDown` also ends an offer whose time is up and saves that.
    const int remainSeconds = GameDataMgr::instance().activityCaster->CountDown();
    rootObj->SetActive(remainSeconds > 0);
    if (remainSeconds > 0) countDownTx->SetText("<color=white>" + Utility::FormatTime(remainSeconds) + "</color>");
}

void NoviceGiftBtnUI::OnClickBtn() {
    WindowMgr::instance().OpenUI(WindowAssetName::NoviceGiftUI);
}

}  // namespace yard
