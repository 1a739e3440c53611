// Base of the level-up and game-over windows: a coin reward that is paid once and flies to its counter.
#pragma once

#include "meta/results/ResultRules.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class Animator;
class Button;
class GoldParticleSystem;
class Text;

/// Shows a button that was held back, growing from nothing.
void RevealButton(Button& button);

class RewardWindow : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void Init(WindowAssetName name, const Args& param) override;
    /// Whether its coins have been paid.
    bool IsPaid() const { return m_isPaid; }

    Wired<SceneObject> m_imgCoin;
    Wired<Text> m_txtTotalCoin;
    Wired<Text> m_txtRewardCoin;
    Wired<GoldParticleSystem> m_effCoin;
    /// The entrance.
    Wired<Animator> m_animRoot;

protected:
    /// Shows the reward, and keeps it as promised until it is paid.
    void _SetReward(int coins);
    /// Answers false when it has been paid before.
    bool _Pay();
    void PlayCoinFlyAnim();
    virtual void CoinFlyAnimEnd();
    /// Ends the entrance, and lets `videoButton` ask for attention.
    void StartClaimAnim(const Button& videoButton);

    std::unique_ptr<ResultRules> m_rules;
    int m_rewardCoin = 0;
    /// The game's, when the window opened: it names the window's promise.
    int m_level = 0;

private:
    void _ShowTotal();

    bool m_isPaid = false;
};

}  // namespace yard
