/*
 * Builds the game-over popup on the shared reward card: the score, a badge for a new best, the
 * coin reward and the three buttons, with the parts that change stored in the window component.
 */
#include "content/kit/Kit.h"
#include "content/results/ResultContent.h"
#include "content/shell/ShellContent.h"
#include "meta/results/GameOverUI.h"
#include "shell/effects/GoldParticleSystem.h"

namespace yard {

void BuildGameOverWindow(SceneObject& root) {
    auto& window = root.Add<GameOverUI>(WindowType::Popup);
    SceneObject& card = RewardCard(window, {570, 820});
    kit::Title(card, "GAME OVER");
    kit::Sunburst(card, {0, 200}, 460, kit::kGold);
    kit::Bob(kit::Icon(card, "Crown", "Crown", {0, 256}, 160).Object(), 6);
    kit::Label(card, "ScoreCaption", "SCORE", {0, 156}, 34, kit::kSoftInk);
    window.m_txtScore = kit::Outlined(card, "Score", "0", {0, 84}, 104, kWhite, kit::kInk, 460);

    SceneObject& badge = kit::Panel(card, "NewBest", {168, 250}, {176, 56}, kit::kCoral, 28);
    kit::Outlined(badge, "Text", "NEW BEST!", {0, 2}, 30, kWhite, kit::Primary.textOutline);
    badge.SetLocalEuler({0, 0, -12});
    // The component gets the badge itself, and the text is its child, so both tilt and pulse as
    // one.
    window.m_newScoreTip = kit::Pulse(badge, 0.07f, 0.9f);

    window.m_txtRewardCoin = RewardAmount(card, {0, -52});
    window.m_btnClaim = VideoClaimButton(card, "CLAIM X2", kit::Bottom(0, 214));
    window.m_btnHome = kit::IconButton(card, "GoHome", "Home", kit::Secondary, kit::Bottom(-156, 98), 88);
    // With the home button it fills the 400 units of the video button above: -200 to -112, then
    // -92 to 200.
    window.m_btnCancel = kit::Button(card, "Claim", "CLAIM", kit::Quiet, kit::Bottom(54, 98), {292, 84});
    // The reward's -52 plus the card's own -20.
    window.m_effCoin = CoinBurst(root, {0, -72});
}

}  // namespace yard
