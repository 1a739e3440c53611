/*
 * Builds the shop's two sections from the payment products and shows the diamond total. Opening
 * attaches one handler that rebuilds the list and one that rewrites the total, then calls both
 * once to fill the window.
 */
#include "meta/shop/ShopUI.h"

#include "core/events/GameEventMgr.h"
#include "engine/ui/Text.h"
#include "gamedata/GameDataMgr.h"
#include "meta/shop/Purchases.h"
#include "meta/shop/ShopItem.h"
#include "platform/BISDKMgr.h"

namespace yard {
namespace {

SubShopItemData OfferOf(const ProductInfo& product, ShopItemType type) {
    SubShopItemData offer{product.tableId, type, product.ProductId, product.ProductPrice};
    // Only the first reward is taken, so a product listing two shows and grants just that one.
    // Without rewards, id and count stay 0, because an empty table has no first entry to read.
    if (!product.PropRewardDic.empty()) std::tie(offer.ItemId, offer.count) = *product.PropRewardDic.begin();
    if (type == ShopItemType::Special) offer.count = 0;
    return offer;
}

}  // namespace

void ShopUI::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    BISDKMgr::instance().TraceEvent(BIEventType::OpenDiamondShop);
    GameEventMgr::instance().AttachEvent(GameEventType::RefreshDiamondAd, {this, &ShopUI::RefreshShopDatas});
    GameEventMgr::instance().AttachEvent(GameEventType::AddDiamond, {this, &ShopUI::RefreshDiamond});
    RefreshShopDatas();
    RefreshDiamond();
}

void ShopUI::OnExit() {
    BaseWindow::OnExit();
    // Each detach names the same event, object and method as its attach in `Init`, so that no
    // handler outlasts the window's exit.
    GameEventMgr::instance().DetachEvent(GameEventType::RefreshDiamondAd, {this, &ShopUI::RefreshShopDatas});
    GameEventMgr::instance().DetachEvent(GameEventType::AddDiamond, {this, &ShopUI::RefreshDiamond});
}

void ShopUI::RefreshShopDatas() {
    // Throws when there is no ad-free product, and the list is then not refilled.
    const ShopItemData special{
        ShopItemType::Special, "SPECIAL OFFER", {OfferOf(RequireProduct(ProductType::NoAds), ShopItemType::Special)}};
    ShopItemData gems{ShopItemType::Gem, "        GEM"};
    for (const ProductInfo& pack : PaymentMgr::instance().GetProductInfos(ProductType::Diamond)) {
        gems.subShopItemDatas.push_back(OfferOf(pack, ShopItemType::Gem));
    }
    shopItp->ItpRefreshItem({special, gems}, "Common/UI/Prefab/ShopItem");
}

void ShopUI::RefreshDiamond() {
    diamondTx->SetText(std::to_string(GameDataMgr::instance().gameData().diamond()));
}

}  // namespace yard
