/*
 * Shows the accept button at once and the decline button only after a delay, then closes and hands
 * the choice to the callback. The window's name picks the wording, so one class serves several
 * windows.
 */
#include "meta/results/GameClearUI.h"

#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "meta/results/RewardWindow.h"

namespace yard {

void GameClearUI::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    ClearBtnText->SetText(name == WindowAssetName::BilliardsClearUI ? "REVIVE?" : "CLEAR?");
}

void GameClearUI::OnFirstFrame() {
    m_btnClearBall->onClick.Connect(*this, &GameClearUI::OnBtnClearBall);
    m_btnCancel->onClick.Connect(*this, &GameClearUI::OnBtnCancel);
    m_btnCancel->Object().SetActive(false);
    // On real time, so that the refusal comes also while time stands still beneath the window.
    CallAfter(*this, RealSeconds(m_timeDelay), [this] { ShowCancelButton(); });
}

void GameClearUI::ShowCancelButton() {
    RevealButton(*m_btnCancel);
}

void GameClearUI::_Answer(bool isAccepted) {
    Close();
    // Taken out of the member before it runs, so that a second tap gives no second answer.
    if (const auto callback = std::exchange(m_resultCallback, {})) callback(isAccepted);
}

}  // namespace yard
