/*
 * Builds the popup that offers a video in exchange for continuing the run, and hands its window
 * component the title text and the two buttons.
 */
#include "content/kit/Kit.h"
#include "content/results/ResultContent.h"
#include "meta/results/GameClearUI.h"

namespace yard {

void BuildClearWindow(SceneObject& root) {
    auto& window = root.Add<GameClearUI>(WindowType::Popup);
    SceneObject& card = kit::Dialog(root, {570, 700});
    // No caption is passed, unlike the fixed titles of the level-up and game-over cards.
    window.ClearBtnText = kit::Title(card);
    kit::Sunburst(card, {0, 130}, 460, Rgb(0x8fe3dc));
    kit::Bob(kit::Icon(card, "Broom", "Broom", {0, 140}, 250).Object());
    kit::Paragraph(card, "Offer", "Watch a video and keep your run going!", {0, -42}, {420, 96}, 36);
    window.m_btnClearBall = kit::VideoButton(card, "Accept", "CONTINUE", kit::Bottom(0, 184), {400, 116});
    window.m_btnCancel = kit::TextButton(card, "Decline", "No, thanks", kit::Bottom(0, 80));
}

}  // namespace yard
