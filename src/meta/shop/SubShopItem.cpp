/*
 * Draws one offer and carries out its purchase, through the store or a reward video. A refresh
 * copies the offer into the cell and branches by its type; the click handlers give the callback a
 * copy of that offer, so the goods are granted without touching the cell. On the free pack, a
 * check in each frame drives the countdown once no videos are left, and begins a new day when the
 * time is up.
 */
#include "meta/shop/SubShopItem.h"

#include "core/events/GameEventMgr.h"
#include "core/helpers/Utility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/GameValueGetter.h"
#include "meta/shop/NoviceGiftItem.h"
#include "meta/shop/Purchases.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "platform/PaySDKMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr int kFreePackRow = 4;
constexpr int kEnlargedCell = 3;

int FreePacksLeft() {
    return GameDataMgr::instance().gameData().DiamondAdCount();
}

// These take the offer by value: by the time the answer comes, the cell may be gone or show another.

void GrantDiamonds(const SubShopItemData& offer) {
    // The count is credited under the fixed diamond id; the offer's own `ItemId` serves here only
    // for what the reward window lists.
    BagDataMgr::instance().AddItem(BagDataMgr::DIAMOND_ITEM_ID, offer.count);
    WindowMgr::instance().OpenUI(WindowAssetName::ConfirmRewardUI, {OrderedMap<int, int>{{offer.ItemId, offer.count}}});
}

void OnPurchaseAnswer(const SubShopItemData& offer, bool success, int code) {
    if (!success) return LogRefusal(code);
    if (offer.shopItemType == ShopItemType::Special) {
        GrantAdFree(false, code);
        // The shop answers this event by rebuilding its list, so the offer reads anew whether it
        // is still for sale. Returning here also keeps the ad-free offer out of the diamond path
        // below.
        return GameEventMgr::instance().FireEvent(GameEventType::RefreshDiamondAd);
    }
    GrantDiamonds(offer);
    Log::Info("Test BuyDiamondOK:{}", offer.price);
    BISDKMgr::instance().TraceEvent(BIEventType::BuyDiamondOK, {fmt::to_string(offer.price)});
}

void OnVideoWatched(const SubShopItemData& offer) {
    GrantDiamonds(offer);
    // Raising the count to at least 1 before subtracting keeps the result from going below 0: 3
    // becomes 2, 1 becomes 0, and 0 stays 0.
    GameDataMgr::instance().gameData().setDiamondAdCount(std::max(FreePacksLeft(), 1) - 1);
    // Read after the count was lowered, so this video is included: with 5 a day and 3 left before
    // it, 5 - 2 gives 3.
    const int takenToday = GameValueGetter::RequireInt(ValueId::kDiamondAdsPerDay) - FreePacksLeft();
    BISDKMgr::instance().TraceEvent(BIEventType::FreeDiamond, {takenToday});
}

}  // namespace

void SubShopItem::ObjDisable() {
    PooledCell::ObjDisable();
    // A gem refresh may have enlarged the picture to 1.3. `ObjEnable` resets only the scale of the
    // cell itself, so the picture's own is undone here.
    iconImg->Object().SetLocalScale(1);
}

void SubShopItem::ItemRefresh(const std::any& value, int index) {
    const auto* data = std::any_cast<SubShopItemData>(&value);
    if (!data) return;
    _subShopItemData = *data;
    data->shopItemType == ShopItemType::Special ? ItemRefreshSpecial() : ItemRefreshGem(index);
    priceTx->SetText(fmt::format("${}", data->price));
}

void SubShopItem::ItemRefreshSpecial() {
    const bool isForSale = GameDataMgr::instance().CanPlayAd();
    iconImg->SetSprite(isForSale ? noAd1 : noAd2);
    priceBtnObj->SetActive(isForSale);
    soldOutObj->SetActive(!isForSale);
}

void SubShopItem::ItemRefreshGem(int index) {
    const bool isFree = _IsFreePack();
    // Splits the free pack into two looks: the video button with the number left, or the
    // countdown. A paid pack has neither and shows its price button.
    const bool hasVideo = isFree && FreePacksLeft() > 0;
    iconImg->SetSprite(ItemSprite(_subShopItemData.ItemId));
    iconImg->Object().SetLocalScale(index == kEnlargedCell ? 1.3f : 1);
    countTx->SetText(fmt::format("X {}", _subShopItemData.count));
    tagIconImg->SetColor(Utility::HexToColor(isFree ? "ff7225" : "F44264"));
    tagTx->SetText(isFree ? "FREE" : "10%");
    priceBtnObj->SetActive(!isFree);
    adBtnObj->SetActive(hasVideo);
    countObj->SetActive(hasVideo);
    countObjTx->SetText(std::to_string(FreePacksLeft()));
    countDownTx->Object().SetActive(isFree && !hasVideo);
    // Due in this very frame, but outside the refill of the list, which a new day would begin again.
    m_ticker = {};
}

bool SubShopItem::_IsFreePack() const {
    // The type is tested as well as the row, so an ad-free offer with the same table id does not
    // count as the free pack.
    return _subShopItemData.shopItemType == ShopItemType::Gem && _subShopItemData.tableId == kFreePackRow;
}

void SubShopItem::OnFrame() {
    // The ticker is asked last, so it is consulted only for a free pack in use that has no videos
    // left.
    if (isUsing && _IsFreePack() && FreePacksLeft() <= 0 && m_ticker.IsDue()) UpdateTime();
}

void SubShopItem::UpdateTime() {
    GameDataMgr& data = GameDataMgr::instance();
    // One second left is still shown as time; 0 or less begins the new day.
    if (const int seconds = data.GetRefreshDiamondAdTime(); seconds > 0) {
        countDownTx->SetText(Utility::FormatTime(seconds));
    } else {
        // The new count makes the shop rebuild its list, this cell with it.
        data.gameData().BeginNewDay();
    }
}

void SubShopItem::ClickPurchase() {
    // `std::bind_front` stores its own copy of the offer, so the answer does not depend on what
    // the cell shows by then.
    PaySDKMgr::instance().Pay(_subShopItemData.productId, std::bind_front(OnPurchaseAnswer, _subShopItemData));
}

void SubShopItem::ClickAd() {
    // Captures the offer and not `this`, for the same reason. A video that ends without a reward
    // changes nothing.
    IronSourceSDKMgr::instance().ShowRewardVideo(IronSourceSDKMgr::RewardVideo_DiamondAd,
                                                 [offer = _subShopItemData](bool isRewarded) {
                                                     if (isRewarded) OnVideoWatched(offer);
                                                 });
}

}  // namespace yard
