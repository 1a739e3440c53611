/*
 * Wires the home window's buttons on the first frame and fills it from the game's data. `UpdateUI`
 * redraws everything and runs again whenever the window returns to the top of the stack, since
 * coins and progress may have changed meanwhile. The ad button also follows its own event, from
 * the first frame until the window is destroyed.
 */
#include "shell/windows/MainUI.h"

#include "building/BuildingManager.h"
#include "building/save/BuildingGameData.h"
#include "core/events/GameEventMgr.h"
#include "core/helpers/Util.h"
#include "core/resources/MaterialManager.h"
#include "core/ui/BallAtlasMgr.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/system/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "games/ball/ui/Ball2048Item.h"
#include "games/hex/ui/HexagonItem.h"
#include "platform/BISDKMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

void MainUI::OnFirstFrame() {
    WindowMgr::instance().FitNotch(*m_root);
    m_btnNoAds->onClick.Connect(*this, &MainUI::OnBtnNoAds);
    m_btnClose->onClick.Connect(*this, &MainUI::OnBtnClose);
    m_btnBuilding->onClick.Connect(*this, &MainUI::OnBtnBuilding);
    m_btnStore->onClick.Connect(*this, &MainUI::OnBtnStore);
    m_btnWheel->onClick.Connect(*this, &MainUI::OnBtnWheel);
    GameEventMgr::instance().AttachEvent(GameEventType::UpdateAdState, {this, &MainUI::UpdateAdState});
    AdapterScreen();
    UpdateUI();
}

void MainUI::OnDestroy() {
    // Names the same object and method as the attachment in `OnFirstFrame`; without it the event
    // would still point at a destroyed window.
    GameEventMgr::instance().DetachEvent(GameEventType::UpdateAdState, {this, &MainUI::UpdateAdState});
}

void MainUI::OnResume() {
    BaseWindow::OnResume();
    UpdateUI();
}

void MainUI::UpdateUI() {
    UpdateAdState();
    m_txtCoin->SetText(Util::ConverteInt2LargeNumString(GameDataMgr::instance().gameData().coin()));
    m_2048Item->UpdateUI();
    m_hexagonItem->UpdateUI();
    UpdateBuildingUI();
}

void MainUI::UpdateBuildingUI() {
    const int id = BuildingGameData::instance().curLvID();
    // A share of the whole, where 1 is finished: it drives both the fill of the icon and the
    // percentage.
    const float amount = BuildingManager::instance().GetBuildingBuildHostingAmount(id);
    if (const BuildingConfig* row = BuildingConfigManager::instance().GetConfig(id)) {
        m_imgBuilding->SetSprite(BallAtlasMgr::instance().GetSprite(row->icon, BallAtlasMgr::CommonBuildingAtlas));
        m_imgBuilding->SetNativeSize();
    } else {
        // The icon then stays as it was, while the fill and the percentage below are still
        // updated.
        Log::Error("building table has no row {}", id);
    }
    if (const MaterialPtr fill = Resources::Load<Material>(MaterialDefine::UIGrayFill)) {
        // The loaded material is shared, so this image's values go on a copy.
        const MaterialPtr own = fill->Clone();
        const SpritePtr& sprite = m_imgBuilding->GetSprite();
        // Read after the new sprite is set, so that the rectangle belongs to the icon now shown.
        // Without a sprite it spans the whole texture, 0 to 1.
        const Rect uv = sprite ? sprite->Uv() : Rect{Vec2(0), Vec2(1)};
        own->SetVector("_UvRect", {uv.min, uv.max});
        own->SetFloat("_Amount", amount);
        m_imgBuilding->SetMaterial(own);
    }
    // The cast cuts off the fraction, so 0.999 shows as 99% and 100% appears only at the full
    // amount.
    m_txtProgress->SetText(fmt::format("{0}%", static_cast<int>(amount * 100)));
}

void MainUI::UpdateAdState(const Args&) {
    m_btnNoAds->Object().SetActive(GameDataMgr::instance().CanPlayAd());
}

void MainUI::AdapterScreen() {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    UIRect& close = *m_btnClose->Object().Get<UIRect>();
    const Vec2 place = close.AnchoredPosition();
    // Scales the height by how much taller the screen is than 720 by 1280. At 1080 by 2400 the
    // canvas shape would be 1920 high, so a y of -40 becomes -50; the ratio 2.22 is over 1.8,
    // which makes it -60 and moves x by -5. It starts from the current place, so a second call
    // would scale again.
    const float y = place.y * h / (w / 720 * 1280);
    close.SetAnchoredPosition(h / w >= 1.8f ? Vec2(place.x - 5, y - 10) : Vec2(place.x, y));
}

void MainUI::OnBtnNoAds() {
    WindowMgr::instance().OpenUI(WindowAssetName::RemoveAdsUI, {false});
}

// Itself, and not whatever may have been opened over it.
void MainUI::OnBtnClose() {
    Close();
}

void MainUI::OnBtnSetting() {
    WindowMgr::instance().OpenUI(WindowAssetName::SettingUI);
}

void MainUI::OnBtnBuilding() {
    const int id = BuildingGameData::instance().curLvID();
    // When the change is refused, the window closes only if that building is the current one;
    // otherwise the press does nothing.
    if (BuildingManager::instance().CanChangeBuildingSceneTo(id)) {
        BuildingManager::instance().EnterBuindingGame(id, MainGameTypeDefine::e_Home);
        BISDKMgr::instance().TraceEvent(BIEventType::EnterBuild, {"Home"});
    } else if (BuildingManager::instance().currentBuildingID() == id) {
        // The building is on show already, beneath this window: the way to it is out of the window.
        Close();
    }
}

void MainUI::OnBtnStore() {}

void MainUI::OnBtnWheel() {
    WindowMgr::instance().OpenUI(WindowAssetName::WheelFortuneUIPanel, {false});
}

}  // namespace yard
