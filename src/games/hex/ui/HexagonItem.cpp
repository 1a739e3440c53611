/*
 * Draws the card as locked or open and enters the hexagon game at a tap. One rule, IsUnlocked,
 * decides both which half of the card shows and whether the tap gets through, so the two agree.
 * The level it asks for comes from the value table and is also put into the tip and the label.
 */
#include "games/hex/ui/HexagonItem.h"

#include <fmt/format.h>

#include "building/BuildingManager.h"
#include "engine/animation/ComponentTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/GameValueGetter.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "games/hex/HexGameDataMgr.h"
#include "platform/BISDKMgr.h"
#include "shell/app/GameMgr.h"
#include "shell/widgets/TipUIMgr.h"
#include "shell/windows/BaseWindow.h"

namespace yard {
namespace {

constexpr float kLeastTappedAlpha = 0.1f;

int UnlockLevel() {
    return GameValueGetter::RequireInt(ValueId::kHexUnlockLevel);
}

bool HasReachedUnlockLevel() {
    return BallSave().level() >= UnlockLevel();
}

}  // namespace

// If the needed level were 10, a ball level of 4 would still pass once the first-entry guide has
// been closed, since that clears IsFirstEnterGame.
bool HexagonItem::IsUnlocked() {
    return HasReachedUnlockLevel() || !HexGameDataMgr::instance().IsFirstEnterGame();
}

void HexagonItem::ShowUnlockTip() {
    TipUIMgr::instance().SetTipText(fmt::format("Unlock at 2048ball level{0}", UnlockLevel()));
}

void HexagonItem::OnFirstFrame() {
    m_bg->SetAlphaHitThreshold(kLeastTappedAlpha);
    m_btnEnter->onClick.Connect(*this, &HexagonItem::OnBtnHexagon);
    UpdateUI();
}

void HexagonItem::UpdateUI() {
    const GlobalGameData& player = GameDataMgr::instance().gameData();
    m_txtUnlockTip->SetText(fmt::format("LEVEL {0}", UnlockLevel()));
    m_lockRoot->SetActive(!IsUnlocked());
    m_unlockRoot->SetActive(IsUnlocked());
    // Stricter than IsUnlocked: the hint needs the level itself, and stays away once a tap has set
    // tapHexGuide to 1.
    m_tapHexGuide->SetActive(player.tapHexGuide() == 0 && HasReachedUnlockLevel());
    const bool isRecent = player.preLocation() == MainGameTypeDefine::e_Hex;
    m_recent->SetActive(isRecent);
    m_animScale->SetEnabled(isRecent);
    if (!HasReachedUnlockLevel()) return;

    const HexGameDataMgr& data = HexGameDataMgr::instance();
    m_txtCurScore->SetText(std::to_string(data.Score()));
    // The stored best can lag behind a run in progress, so the larger of the two shows.
    m_txtBestScore->SetText(std::to_string(std::max(data.Score(), data.BestScore())));
    m_txtLevel->SetText("LEVEL " + std::to_string(data.ScoreLevel()));
}

void HexagonItem::OnBtnHexagon() {
    if (!IsUnlocked()) return ShowUnlockTip();
    // The card may stand outside a window, and then there is nothing to close.
    if (auto* home = Object().GetInParents<BaseWindow>()) home->Close();
    GameMgr::instance().Open2048Hex();
    BuildingManager::instance().Exit();
    BISDKMgr::instance().TraceEvent(BIEventType::Enter2048, {"hex"});
    GameDataMgr::instance().gameData().setTapHexGuide(1);
    m_tapHexGuide->SetActive(false);
}

}  // namespace yard
