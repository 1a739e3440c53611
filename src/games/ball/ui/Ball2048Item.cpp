/*
 * Fills the ball game's card with the saved scores and level, marks it when this was the game
 * played last, and starts the game on a tap. UpdateUI reads the save afresh, so the card changes
 * only when it is called.
 */
#include "games/ball/ui/Ball2048Item.h"

#include "building/BuildingManager.h"
#include "core/helpers/Utility.h"
#include "engine/animation/ComponentTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "platform/BISDKMgr.h"
#include "shell/app/GameMgr.h"
#include "shell/windows/BaseWindow.h"

namespace yard {
namespace {

constexpr float kLeastTappedAlpha = 0.1f;

}  // namespace

void Ball2048Item::OnFirstFrame() {
    m_bg->SetAlphaHitThreshold(kLeastTappedAlpha);
    m_btnEnter->onClick.Connect(*this, &Ball2048Item::OnBtn2048);
}

void Ball2048Item::UpdateUI() {
    const BallGameData& data = BallSave();
    m_txtCurScore->SetText(Utility::ConvertIntToString(data.score()));
    // The stored best may trail the running score: with 900 against a stored 700, the card shows
    // 900.
    m_txtBestScore->SetText(std::to_string(std::max(data.score(), data.bestScore())));
    m_txtLevel->SetText("LEVEL " + std::to_string(data.level()));
    const bool isRecent = GameDataMgr::instance().gameData().preLocation() == MainGameTypeDefine::e_Ball2048;
    m_recent->SetActive(isRecent);
    m_aninScale->SetEnabled(isRecent);
}

void Ball2048Item::OnBtn2048() {
    // The home window and the building scene are both left before the ball game opens.
    if (auto* home = Object().GetInParents<BaseWindow>()) home->Close();
    BISDKMgr::instance().TraceEvent(BIEventType::Enter2048, {"2048ball"});
    BuildingManager::instance().Exit();
    GameMgr::instance().Open2048Ball();
}

}  // namespace yard
