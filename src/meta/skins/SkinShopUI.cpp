/*
 * Fills a list of skins for each game and stops time while the window is open. Waking records the
 * skins in use, the first frame builds the lists, and destruction compares the skins in use with
 * those recorded. In between, the update event makes the existing items work out their state anew,
 * without rebuilding the lists.
 */
#include "meta/skins/SkinShopUI.h"

#include "core/events/GameEventMgr.h"
#include "engine/system/Time.h"
#include "engine/ui/controls/Button.h"
#include "meta/skins/SkinItem.h"
#include "platform/BISDKMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

void SkinShopUI::OnWake() {
    m_usedBallSkin = SkinDataMgr::instance().ball2048SkinId();
    m_usedHexSkin = SkinDataMgr::instance().hex2048SkinId();
}

void SkinShopUI::OnFirstFrame() {
    m_btnSet->onClick.Connect(*this, &SkinShopUI::OnBtnSet);
    m_btnClose->onClick.Connect(*this, &SkinShopUI::OnBtnClose);
    InitUI();
    GameEventMgr::instance().AttachEvent(GameEventType::UpdateSkinShop, {this, &SkinShopUI::UpdateUI});
    BISDKMgr::instance().TraceEvent(BIEventType::OpenSkinUI);
    Time::SetScale(0);
}

void SkinShopUI::OnDestroy() {
    // First, so that nothing below can leave the game frozen.
    Time::SetScale(1);
    BISDKMgr::instance().TraceEvent(BIEventType::CloseSkinUI);
    const SkinDataMgr& skins = SkinDataMgr::instance();
    // Compares the end with the start, so going from skin 1 to 2 and back to 1 fires nothing.
    if (skins.ball2048SkinId() != m_usedBallSkin || skins.hex2048SkinId() != m_usedHexSkin) {
        GameEventMgr::instance().FireEvent(GameEventType::UseNewSkin);
    }
}

void SkinShopUI::InitUI() {
    _FillList(*m_root2048Ball, SkinDataMgr::instance().GetBallSkinConfigs());
    _FillList(*m_root2048Hex, SkinDataMgr::instance().GetHexSkinConfigs());
}

void SkinShopUI::_FillList(SceneObject& list, const SkinDataMgr::Skins& skins) const {
    // `InitUI` follows at once, because an item without its row cannot be updated.
    for (const SkinConfig* skin : skins) m_skimItem->Instantiate(&list).Get<SkinItem>()->InitUI(*skin);
}

void SkinShopUI::UpdateUI() {
    UpdateBallSkinList();
    UpdateHexSkinList();
}

void SkinShopUI::_UpdateList(const SceneObject& list) {
    for (SkinItem* item : list.GetAllInChildren<SkinItem>()) item->UpdateUI();
}

void SkinShopUI::OnBtnSet() {
    WindowMgr::instance().OpenUI(WindowAssetName::SettingUI);
}

}  // namespace yard
