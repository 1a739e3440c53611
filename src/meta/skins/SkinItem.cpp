/*
 * Shows one skin and answers a tap according to its state. `InitUI` has to come first, since it
 * sets the row that the other methods read; `UpdateUI` then works out the state from the skin data
 * and switches the marks to match.
 */
#include "meta/skins/SkinItem.h"

#include "core/ui/BallAtlasMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/SkinDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "platform/BISDKMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

SkinItemState StateOf(int skinId) {
    const SkinDataMgr& skins = SkinDataMgr::instance();
    // Tested before ownership, so a skin in use is not reported as merely owned. Comparing with
    // both games' skins lets one check serve either list.
    if (skinId == skins.ball2048SkinId() || skinId == skins.hex2048SkinId()) return SkinItemState::Used;
    return skins.HasSkinItem(skinId) ? SkinItemState::Owned : SkinItemState::ToBuy;
}

}  // namespace

void SkinItem::OnFirstFrame() {
    Object().Get<Button>()->onClick.Connect(*this, &SkinItem::OnClickItem);
}

void SkinItem::InitUI(const SkinConfig& skinCfg) {
    // Keeps only the address, so the row must outlive this item.
    m_skinCfgData = &skinCfg;
    Object().SetName(std::to_string(skinCfg.id));
    UpdateUI();
}

void SkinItem::UpdateUI() {
    m_imgIcon->SetSprite(BallAtlasMgr::instance().GetSprite(m_skinCfgData->icon, BallAtlasMgr::SkinIconAtlas));
    m_itemState = StateOf(m_skinCfgData->id);
    m_txtPrice->SetText(std::to_string(m_skinCfgData->price));
    m_btnBuy->SetActive(m_itemState == SkinItemState::ToBuy);
    m_owned->SetActive(m_itemState == SkinItemState::Owned);
    m_used->SetActive(m_itemState == SkinItemState::Used);
    m_selFrame->SetActive(m_itemState == SkinItemState::Used);
}

// Goes by the state of the last `UpdateUI`. A skin already in use matches neither branch, so
// tapping it does nothing.
void SkinItem::OnClickItem() {
    if (m_itemState == SkinItemState::Owned) {
        SkinDataMgr::instance().UseNewSkin(m_skinCfgData->id);
    } else if (m_itemState == SkinItemState::ToBuy) {
        WindowMgr::instance().OpenUI(WindowAssetName::BuyNewSkinUI, {*m_skinCfgData});
        BISDKMgr::instance().TraceEvent(BIEventType::ClickSkinItem, {m_skinCfgData->id});
    }
}

}  // namespace yard
