/*
 * Sells one skin for diamonds. `Init` copies the skin's row and fills the window, and the first
 * frame wires the buttons. `OnBtnBuy` then either takes the price and puts the skin to use, or
 * closes this window and opens the one about missing diamonds.
 */
#include "meta/skins/BuyNewSkinUI.h"

#include "core/ui/BallAtlasMgr.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/SkinDataMgr.h"
#include "platform/BISDKMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

void BuyNewSkinUI::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    m_skinCfgData = param.Get<SkinConfig>(0);
    m_txtPrice->SetText(std::to_string(m_skinCfgData.price));
    m_imgBgIcon->SetSprite(BallAtlasMgr::instance().GetSprite(m_skinCfgData.bgIcon, BallAtlasMgr::SkinIconAtlas));
    _ShowBought(false);
    // Clears the root first, so that the new preview does not stand among earlier children.
    for (SceneObject* child : m_animRoot->Children()) child->Destroy();
    // If nothing loads, the root gets no preview, but the skin can still be bought.
    if (const auto preview = Resources::Load<Template>(m_skinCfgData.anim)) preview->Instantiate(m_animRoot.Get());
    BISDKMgr::instance().TraceEvent(BIEventType::OpenBuySkinUI, {m_skinCfgData.id});
}

void BuyNewSkinUI::OnFirstFrame() {
    m_btnClose->onClick.Connect(*this, &BuyNewSkinUI::OnBtnExit);
    // Claiming only closes the window, because `OnBtnBuy` has already added the skin and put it
    // on.
    m_btnClaim->onClick.Connect(*this, &BuyNewSkinUI::OnBtnExit);
    m_btnBuy->onClick.Connect(*this, &BuyNewSkinUI::OnBtnBuy);
}

void BuyNewSkinUI::OnDestroy() {
    BISDKMgr::instance().TraceEvent(BIEventType::CloseBuySkinUI, {m_skinCfgData.id});
}

void BuyNewSkinUI::OnBtnBuy() {
    const int id = m_skinCfgData.id;
    BISDKMgr::instance().TraceEvent(BIEventType::ClickBuySkinBtn, {id});
    // A balance equal to the price is enough: at a price of 300, 300 diamonds buy the skin and 299
    // do not. This check must stay ahead of the payment below, which does not look at the balance
    // again.
    if (GameDataMgr::instance().gameData().diamond() < m_skinCfgData.price) {
        BISDKMgr::instance().TraceEvent(BIEventType::BuySkinResult, {id, false});
        Close();
        WindowMgr::instance().OpenUI(WindowAssetName::LackDiamondUI);
        return;
    }
    BagDataMgr::instance().RemoveItem(BagDataMgr::DIAMOND_ITEM_ID, m_skinCfgData.price);
    SkinDataMgr::instance().AddNewSkinItem(id);
    SkinDataMgr::instance().UseNewSkin(id);
    _ShowBought(true);
    BISDKMgr::instance().TraceEvent(BIEventType::BuySkinResult, {id, true});
}

// Shows exactly one of the two buttons, so a skin just bought cannot be paid for again from here.
void BuyNewSkinUI::_ShowBought(bool isBought) {
    m_btnBuy->Object().SetActive(!isBought);
    m_btnClaim->Object().SetActive(isBought);
}

}  // namespace yard
