/*
 * Picks the card once, on waking: billiards has its own, every other location gets the ball
 * game's.
 */
#include "shell/windows/GuideUI.h"

#include "gamedata/GameDataMgr.h"

namespace yard {

void GuideUI::OnWake() {
    const bool isBilliards = GameDataMgr::instance().gameLocation() == MainGameTypeDefine::e_Billiard;
    m_ballCard->SetActive(!isBilliards);
    m_billiardsCard->SetActive(isBilliards);
}

}  // namespace yard
