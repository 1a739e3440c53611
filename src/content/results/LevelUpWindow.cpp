/*
 * Builds the level-up popup on the shared reward card: a pulsing star with the level on it, the
 * coin reward, a video button and a plain claim button. The order of adding sets what draws on
 * top: the card first, then the confetti, then the coins.
 */
#include "content/kit/Kit.h"
#include "content/results/ResultContent.h"
#include "content/shell/ShellContent.h"
#include "engine/render/effects/ParticleSystem.h"
#include "meta/results/GameLevelUpUI.h"
#include "shell/effects/GoldParticleSystem.h"

namespace yard {
namespace {

// A single burst from above the middle of the window. The size curve ends at 0, so a piece shrinks
// away instead of vanishing at full size.
void AddConfetti(SceneObject& root) {
    kit::Node(root, "Confetti", {0, 200})
        .Add<ParticleSystem>(ParticleSettings{
            .bursts = {{70, 0.15f}},
            .shape = EmitShape::Circle,
            .lifetime = {1.2f, 2},
            .speed = {400, 1400},
            .gravity = 700,
            .drag = 2.6f,
            .rotation = {0, 360},
            .spin = {-400, 400},
            .size = {18, 32},
            .sizeOverLife = {1, 1, 1, 0},
            .colors = {kit::kCoral, kit::kGold, kit::kTeal, kit::kViolet, kit::kLeaf},
            .sprite = kit::Art("Confetti"),
        });
}

}  // namespace

void BuildLevelUpWindow(SceneObject& root) {
    auto& window = root.Add<GameLevelUpUI>(WindowType::Popup);
    SceneObject& card = RewardCard(window, {570, 770});
    kit::Title(card, "LEVEL UP!");
    kit::Sunburst(card, {0, 170}, 500, kit::kGold);
    SceneObject& star = kit::Pulse(kit::Icon(card, "Star", "Star", {0, 180}, 270).Object(), 0.03f, 1.8f);
    // A child of the star, so the number pulses with it. It starts empty, and the window component
    // holds the text.
    window.m_txtLevel = kit::Outlined(star, "Level", "", {0, -12}, 96, kWhite, kit::kInk, 120);
    window.m_txtRewardCoin = RewardAmount(card, {0, -36});
    window.m_btnClaimx2 = VideoClaimButton(card, "CLAIM X3", kit::Bottom(0, 204));
    window.m_btnClaim = kit::Button(card, "Claim", "CLAIM", kit::Quiet, kit::Bottom(0, 92), {240, 80});
    AddConfetti(root);
    // The reward's -36 plus the card's own -20 puts the burst on the reward.
    window.m_effCoin = CoinBurst(root, {0, -56});
}

}  // namespace yard
