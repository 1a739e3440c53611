// The end of a run in every merge game: the score, and a reward that a video doubles.
#pragma once

#include "meta/results/RewardWindow.h"

namespace yard {

class GameOverUI : public RewardWindow {
public:
    using RewardWindow::RewardWindow;

    void OnEnter() override;

    /// With a video.
    void OnBtnClaim();
    /// Without one.
    void OnBtnCancel();
    void OnBtnHome();

    Wired<Text> m_txtScore;
    Wired<SceneObject> m_newScoreTip;
    Wired<Button> m_btnClaim;
    Wired<Button> m_btnCancel;
    Wired<Button> m_btnHome;

private:
    void InitUI();
    void BestScore();
    void ShowHomeBtn();
    void _LockButtons();
    void CoinFlyAnimEnd() override;
    void ExitUI();
    /// Hands the end of the run back to the game, which may then give way to the building world.
    void GameFailed(bool isBackHome);

    bool m_claimx2 = false;
    bool isBackHome = false;
    TaskHandle m_claimAnimCall;
};

}  // namespace yard
