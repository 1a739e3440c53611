/*
 * Runs the game-over window from its entry to the end of the run. Entering shows the reward and
 * the score, and both ways to collect meet in OnBtnCancel, which pays once and starts the coin
 * flight. The flight's end leads through a short wait to ExitUI, which closes the window and hands
 * the run back. The base's Init must come before OnEnter, because it sets the rules and the level
 * used here.
 */
#include "meta/results/GameOverUI.h"

#include "core/events/GameEventMgr.h"
#include "core/helpers/Saturate.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "meta/results/PromisedRewards.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "shell/app/GameMgr.h"

namespace yard {
namespace {

constexpr float kPlainClaimDelay = 3;
constexpr float kClaimAnimDelay = 3.1f;
constexpr float kExitDelay = 0.5f;

}  // namespace

void GameOverUI::OnEnter() {
    RewardWindow::OnEnter();
    m_btnClaim->onClick.Connect(*this, &GameOverUI::OnBtnClaim);
    m_btnCancel->onClick.Connect(*this, &GameOverUI::OnBtnCancel);
    m_btnHome->onClick.Connect(*this, &GameOverUI::OnBtnHome);
    m_btnHome->Object().SetActive(false);
    m_btnCancel->Object().SetActive(false);
    InitUI();
    // On real time, like the level-up window's, so that the way on comes also while time stands still beneath.
    CallAfter(*this, RealSeconds(kPlainClaimDelay), [this] { ShowHomeBtn(); });
    m_claimAnimCall = CallAfter(*this, RealSeconds(kClaimAnimDelay), [this] { StartClaimAnim(*m_btnClaim); });
}

void GameOverUI::InitUI() {
    _SetReward(m_rules->GameOverReward());
    m_txtScore->SetText(std::to_string(m_rules->Score()));
    BestScore();
}

void GameOverUI::BestScore() {
    // Compared before the new best is stored, as afterwards the two would be equal and the tip
    // would stay hidden. Equalling the best, say 500 against 500, is no new best.
    const bool isNewBest = m_rules->Score() > m_rules->BestScore();
    if (isNewBest) m_rules->SetBestScore(m_rules->Score());
    m_newScoreTip->SetActive(isNewBest);
}

void GameOverUI::ShowHomeBtn() {
    RevealButton(*m_btnHome);
    RevealButton(*m_btnCancel);
}

// The delayed reveal may still come after this: it changes only visibility and scale, so a locked
// button appears but stays locked.
void GameOverUI::_LockButtons() {
    for (Button* button : {&*m_btnClaim, &*m_btnCancel, &*m_btnHome}) button->SetInteractable(false);
    m_claimAnimCall.Cancel();
}

void GameOverUI::OnBtnClaim() {
    _LockButtons();
    IronSourceSDKMgr::instance().ShowRewardVideo(m_rules->names.RewardVideo_Claimx2, *this, [this](bool isEarned) {
        m_claimx2 = isEarned;
        // Must come before OnBtnCancel, which pays whatever m_rewardCoin then holds: 120 coins
        // become 240, in the promise too. Without an earned video the plain 120 are paid.
        if (isEarned) _SetReward(Saturate::Multiply(m_rewardCoin, kGameOverVideoFactor));
        OnBtnCancel();
    });
}

void GameOverUI::OnBtnCancel() {
    _LockButtons();
    // A second call stops here, so there is one trace, one flight and one exit.
    if (!_Pay()) return;
    GameEventMgr::instance().FireEvent(GameEventType::UpdateBallUI);
    BISDKMgr::instance().TraceEvent(m_rules->names.bIEventType, {m_claimx2 ? "ClaimVideo" : "Claim"});
    PlayCoinFlyAnim();
}

void GameOverUI::OnBtnHome() {
    isBackHome = true;
    OnBtnCancel();
}

void GameOverUI::CoinFlyAnimEnd() {
    RewardWindow::CoinFlyAnimEnd();
    CallAfter(*this, RealSeconds(kExitDelay), [this] { ExitUI(); });
}

void GameOverUI::ExitUI() {
    // With nowhere to go, the player stays for another run.
    const bool leaves = isBackHome && GameMgr::CanOpenBuilding();
    Close();
    GameFailed(leaves);
}

void GameOverUI::GameFailed(bool isBackHome) {
    // Paying only marked the promise as paid, so it is removed here, as the run ends.
    PromisedRewards::Forget(windowName(), m_level);
    m_rules->EndRun(isBackHome);
    if (isBackHome) GameMgr::instance().OpenBuilding(GameDataMgr::instance().gameLocation());
}

}  // namespace yard
