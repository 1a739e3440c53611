/*
 * Reports the start of the lead when shown; either button closes the window, clears the
 * first-entry flag that HexUI tests before opening it, and reports the end.
 */
#include "games/hex/ui/HexFirstEnterGuideUI.h"

#include "engine/ui/controls/Button.h"
#include "games/hex/HexGameDataMgr.h"
#include "platform/BISDKMgr.h"

namespace yard {

void HexFirstEnterGuideUI::OnFirstFrame() {
    BISDKMgr::instance().TraceEvent(BIEventType::HexLead, {"StartLead"});
    CloseBtn->onClick.Connect(*this, &HexFirstEnterGuideUI::_Finish);
    CloseBtn1->onClick.Connect(*this, &HexFirstEnterGuideUI::_Finish);
}

void HexFirstEnterGuideUI::_Finish() {
    Close();
    // With this flag cleared, HexagonItem counts the game as unlocked whatever the ball level.
    HexGameDataMgr::instance().setIsFirstEnterGame(false);
    BISDKMgr::instance().TraceEvent(BIEventType::HexLead, {"EndLead"});
}

}  // namespace yard
