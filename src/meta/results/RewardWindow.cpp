/*
 * Keeps a window's coins promised until they are paid, and then shows them flying to the total.
 * Init chooses the game's rules and fixes the level; after that _SetReward may run again with a
 * new amount, until _Pay settles the last one.
 */
#include "meta/results/RewardWindow.h"

#include "core/helpers/Util.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "meta/results/PromisedRewards.h"
#include "shell/effects/GoldParticleSystem.h"

namespace yard {
namespace {

constexpr float kRevealSeconds = 0.5f;
constexpr int kFlyingCoins = 50;

}  // namespace

void RevealButton(Button& button) {
    button.Object().SetActive(true);
    // Set before the tween, which grows the button from its current scale to full size.
    button.Object().SetLocalScale(0);
    Tweens::Scale(button.Object(), Vec3(1), kRevealSeconds).UseRealTime();
}

void RewardWindow::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    m_rules = ResultRules::For(name);
    // Read once and kept, so that promise, payment and removal all name the same level even if the
    // game's level rises meanwhile.
    m_level = m_rules->Level();
    _ShowTotal();
}

void RewardWindow::_SetReward(int coins) {
    m_rewardCoin = coins;
    m_txtRewardCoin->SetText(Util::ConverteInt2LargeNumString(coins));
    // After payment a changed amount is only shown, since a new promise would be owed again.
    if (!m_isPaid) PromisedRewards::Promise(windowName(), m_level, coins);
}

bool RewardWindow::_Pay() {
    // Sets the flag and reads its old value in one step, so only the first call pays.
    if (std::exchange(m_isPaid, true)) return false;
    PromisedRewards::Pay(windowName(), m_level, m_rewardCoin);
    return true;
}

void RewardWindow::PlayCoinFlyAnim() {
    // The call is virtual, so a derived window's own ending runs when the flight finishes.
    m_effCoin->SetParticleSystem(nullptr, *m_imgCoin, kFlyingCoins).onFinish = [this] { CoinFlyAnimEnd(); };
}

void RewardWindow::CoinFlyAnimEnd() {
    _ShowTotal();
}

void RewardWindow::StartClaimAnim(const Button& videoButton) {
    m_animRoot->SetEnabled(false);
    videoButton.Object().Get<Animator>()->SetEnabled(true);
}

void RewardWindow::_ShowTotal() {
    m_txtTotalCoin->SetText(Util::ConverteInt2LargeNumString(GameDataMgr::instance().gameData().coin()));
}

}  // namespace yard
