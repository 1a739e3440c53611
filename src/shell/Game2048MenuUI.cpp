/*
 * Slides a menu panel over the running game and passes its buttons on to the game managers.
 * OnFirstFrame works out where the panel rests when closed, wires the buttons and shows the one
 * for the other game. PlayEnterAnim and PlayExitAnim then move the panel and switch the background
 * button and the open flag with it. The game location held by GameDataMgr decides which game is
 * replayed or left.
 */
#include "shell/Game2048MenuUI.h"

#include <limits>

#include "engine/animation/Tween.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "games/ball/BallGameMgr.h"
#include "games/hex/HexGameMgr.h"
#include "games/hex/ui/HexagonItem.h"
#include "shell/app/GameMgr.h"
#include "shell/windows/ConfirmUI.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

using enum MainGameTypeDefine;

constexpr float kSlideSeconds = 0.5f;
/// Between the menu waiting off the screen and the screen's edge.
constexpr float kAwayMargin = 8;

MainGameTypeDefine Location() {
    return GameDataMgr::instance().gameLocation();
}

void ReplayCurrentGame() {
    if (Location() == e_Ball2048) BallGameMgr::instance().ReplayGame(false);
    if (Location() == e_Hex) HexGameMgr::instance().ReplayGame();
}

}  // namespace

void Game2048MenuUI::OnFirstFrame() {
    // Must be read before _PutAwayOffTheScreen, which shifts this value further out. PlayExitAnim
    // slides back to it.
    m_startX = m_rtAnim->AnchoredPosition().x;
    m_btnHome->onClick.Connect(*this, &Game2048MenuUI::OnBtnHome);
    m_btnReset->onClick.Connect(*this, &Game2048MenuUI::OnBtnReset);
    m_btnBall->onClick.Connect(*this, &Game2048MenuUI::OnBtnBall);
    m_btnHex->onClick.Connect(*this, &Game2048MenuUI::OnBtnHex);
    m_btnExit->onClick.Connect(*this, &Game2048MenuUI::OnBtnExit);
    m_btnBg->onClick.Connect(*this, &Game2048MenuUI::OnBtnExit);
    // While the menu is closed, the full-screen button must not take the clicks meant for the
    // game.
    m_btnBg->Object().SetActive(false);
    _PutAwayOffTheScreen();
    InitUI();
}

void Game2048MenuUI::InitUI() {
    const MainGameTypeDefine location = Location();
    // At any other location both game buttons stay as they are.
    if (location != e_Hex && location != e_Ball2048) return;
    m_btnBall->Object().SetActive(location == e_Hex);
    m_btnHex->Object().SetActive(location == e_Ball2048);
}

void Game2048MenuUI::PlayEnterAnim() {
    _SlideTo(0, Ease::OutCubic);
    m_btnBg->Object().SetActive(true);
    m_isOpen = true;
}

void Game2048MenuUI::PlayExitAnim() {
    _SlideTo(m_startX, Ease::InCubic);
    m_btnBg->Object().SetActive(false);
    m_isOpen = false;
}

// The menu waits beside the screen it belongs to, which on a wide screen may keep to a column in the middle: there it
// waits further out, off the screen.
void Game2048MenuUI::_PutAwayOffTheScreen() {
    // Starts at the lowest float so that the first part found replaces it. If there are no parts,
    // it stays below zero and the panel is not moved.
    float rightEdge = std::numeric_limits<float>::lowest();
    for (const UIRect* part : m_rtAnim->Object().GetAllInChildren<UIRect>()) {
        if (part != m_rtAnim.Get()) rightEdge = std::max(rightEdge, part->ScreenBounds().max.x);
    }
    const UIRect* area = m_rtAnim->Object().Parent() ? m_rtAnim->Object().Parent()->Get<UIRect>() : nullptr;
    // An edge at or below 0 means that no part reaches onto the screen.
    if (!area || rightEdge <= 0) return;
    // Converting two points and subtracting them turns a screen distance into the parent's units,
    // whatever the parent's own offset. If 100 pixels are 50 units, the panel moves left by 50 +
    // 8, from -300 to -358.
    m_startX -= area->ScreenToLocal({rightEdge, 0}).x - area->ScreenToLocal({0, 0}).x + kAwayMargin;
    m_rtAnim->SetAnchoredPosition({m_startX, m_rtAnim->AnchoredPosition().y});
}

void Game2048MenuUI::_SlideTo(float x, Ease ease) {
    // A slide still under way would pull against the new one. The new slide starts from wherever
    // the panel is now.
    Tweens::KillAll(*m_rtAnim);
    const Vec2 goal{x, m_rtAnim->AnchoredPosition().y};
    Tweens::To(*m_rtAnim, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition, goal, kSlideSeconds).SetEase(ease);
}

void Game2048MenuUI::ExitCurrentGame() {
    if (Location() == e_Ball2048) BallGameMgr::instance().Exit();
    if (Location() == e_Hex) HexGameMgr::instance().Exit();
}

void Game2048MenuUI::OnBtnHome() {
    // Asked before leaving, so that a refusal keeps the current game running.
    if (!GameMgr::CanOpenBuilding()) return;
    ExitCurrentGame();
    GameMgr::instance().OpenBuilding(Location());
}

void Game2048MenuUI::OnBtnReset() {
    auto* dialog = WindowMgr::instance().OpenUI<ConfirmUI>(WindowAssetName::ConfirmUI);
    if (!dialog) return;
    // The menu may be gone by the time the dialog is answered, so the callback holds a Ref and
    // tests it.
    const auto reset = [self = Ref<Game2048MenuUI>(this)](bool isConfirmed) {
        if (!isConfirmed || !self) return;
        self->PlayExitAnim();
        ReplayCurrentGame();
    };
    dialog->SetConfirmInfo(ConfirmType::ConfirmAndCancel, "RESET", "Reset your game?", reset);
}

void Game2048MenuUI::OnBtnBall() {
    ExitCurrentGame();
    GameMgr::instance().Open2048Ball();
}

void Game2048MenuUI::OnBtnHex() {
    // With the hexagon game locked, the tip is shown and the current game goes on.
    if (!HexagonItem::IsUnlocked()) return HexagonItem::ShowUnlockTip();
    ExitCurrentGame();
    GameMgr::instance().Open2048Hex();
}

}  // namespace yard
