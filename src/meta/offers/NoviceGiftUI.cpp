/*
 * Fills the window from the product's record, refreshes the countdown once a second and passes a
 * purchase to the payment service. What is shown and what is granted both come from the list taken
 * when the window was set up. The grant itself is a free function, since the payment may answer
 * after the window has gone.
 */
#include "meta/offers/NoviceGiftUI.h"

#include "core/events/GameEventMgr.h"
#include "core/helpers/Utility.h"
#include "engine/ui/Text.h"
#include "gamedata/BagDataMgr.h"
#include "gamedata/GameDataMgr.h"
#include "meta/offers/ActivityCaster.h"
#include "meta/shop/NoviceGiftItem.h"
#include "meta/shop/Purchases.h"
#include "platform/BISDKMgr.h"
#include "platform/PaySDKMgr.h"
#include "shell/widgets/TipUIMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr int kHour = 3600;

ActivityCaster& Gift() {
    return *GameDataMgr::instance().activityCaster;
}

// Runs only for a payment that succeeded. Saving the purchased state makes `CountDown` return 0
// from then on and keeps level-ups from offering the gift again. Windows are closed by name
// because no pointer to the one that sold the gift is at hand.
void GrantGift(const OrderedMap<int, int>& giftItems) {
    BagDataMgr::instance().AddItems(giftItems);
    Gift().SaveNoviceGiftState(NoviceGiftState::Purchased);
    Log::Info("Test BuyDiamondOK:NoviceGift");
    BISDKMgr::instance().TraceEvent(BIEventType::BuyDiamondOK, {"NoviceGift"});
    WindowMgr::instance().CloseAllNamed(WindowAssetName::NoviceGiftUI);
    WindowMgr::instance().OpenUI(WindowAssetName::ConfirmRewardUI, {giftItems});
}

}  // namespace

void NoviceGiftUI::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    InitGiftItem();
    UpdateBuyTime();
}

void NoviceGiftUI::InitGiftItem() {
    _productInfo = &RequireProduct(ProductType::NoviceGift);
    giftItems = _productInfo->PropRewardDic;
    auto cell = noviceGiftItems.begin();
    for (const auto& [itemId, count] : giftItems) {
        // Stops at the last cell of the layout, however many items the product holds.
        if (cell != noviceGiftItems.end()) (*cell++)->Show({itemId, count});
    }
    purchaseTx->SetText(fmt::format("BUY\n${0}", _productInfo->ProductPrice));
}

void NoviceGiftUI::OnFrame() {
    if (m_ticker.IsDue()) UpdateBuyTime();
}

void NoviceGiftUI::UpdateBuyTime() {
    const int remainSeconds = Gift().CountDown();
    // The first colour still holds at exactly 3600 seconds; 3599 takes the second. Once nothing is
    // left, fixed zeros stand in for the formatted time.
    countDownTx->SetText(fmt::format("<color=#{0}>{1}</color>", remainSeconds >= kHour ? color1 : color2,
                                     remainSeconds > 0 ? Utility::FormatTime(remainSeconds) : "00:00:00"));
}

void NoviceGiftUI::OnClickPurchase() {
    // `CountDown` takes the state out of active when the time is up, so a late tap gets the tip
    // and no payment.
    if (Gift().CurNGState != NoviceGiftState::Active || !_productInfo) {
        return TipUIMgr::instance().SetTipText("time out!");
    }
    // The capture copies the list, so the callback uses nothing of this window.
    PaySDKMgr::instance().Pay(_productInfo->ProductId, [giftItems = giftItems](bool success, int code) {
        success ? GrantGift(giftItems) : LogRefusal(code);
    });
}

void NoviceGiftUI::CloseBtn() {
    Close();
    GameEventMgr::instance().FireEvent(GameEventType::ShowLevelUpFly);
}

}  // namespace yard
