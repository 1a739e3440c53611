/*
 * Buys the ad-free option and holds the handling of refusals that other buyers share. `BuyAdFree`
 * looks up the product, asks the store and, in the callback, either grants through `GrantAdFree`
 * or traces the failure.
 */
#include "meta/shop/Purchases.h"

#include <utility>

#include "core/events/GameEventMgr.h"
#include "engine/system/Error.h"
#include "engine/system/Log.h"
#include "gamedata/GameDataMgr.h"
#include "platform/BISDKMgr.h"
#include "platform/PaySDKMgr.h"
#include "shell/widgets/TipUIMgr.h"

namespace yard {
namespace {

constexpr char kStoreSilentTip[] = "The store did not answer. Please try again.";

}  // namespace

void LogRefusal(int resultCode) {
    // The cancel is tested first, so the tip can appear only for other codes. A silent store is
    // logged as information too, and what remains is an error.
    if (resultCode == kPurchaseCancelled || TellUnanswered(resultCode)) return Log::Info("{}", resultCode);
    Log::Error("{}", resultCode);
}

bool TellUnanswered(int resultCode) {
    if (resultCode != PaySDKMgr::kUnansweredCode) return false;
    TipUIMgr::instance().SetTipText(kStoreSilentTip);
    return true;
}

const ProductInfo& RequireProduct(ProductType type) {
    const ProductInfo* product = PaymentMgr::instance().GetSpecialProductInfo(type);
    if (!product) throw Error(fmt::format("data/paymentconfig.json has no product of type {}", static_cast<int>(type)));
    return *product;
}

void GrantAdFree(bool isAutoOpen, int resultCode) {
    // Changed before the event goes out, so that a listener reading the state in response does not
    // find the old one.
    GameDataMgr::instance().SetPlayAdEnable(false);
    BISDKMgr::instance().TraceEvent(BIEventType::PurchaseSuccess, {isAutoOpen, resultCode});
    GameEventMgr::instance().FireEvent(GameEventType::UpdateAdState);
}

void BuyAdFree(bool isAutoOpen, std::function<void()> onAnswer) {
    // A missing product throws here, before the store is asked, and `onAnswer` then never runs.
    PaySDKMgr::instance().Pay(RequireProduct(ProductType::NoAds).ProductId,
                              [isAutoOpen, onAnswer = std::move(onAnswer)](bool success, int code) {
                                  if (success) {
                                      GrantAdFree(isAutoOpen, code);
                                  } else {
                                      // The result is not needed: the failure is traced whether or
                                      // not a tip was shown.
                                      TellUnanswered(code);
                                      BISDKMgr::instance().TraceEvent(BIEventType::PurchaseFailed, {isAutoOpen, code});
                                  }
                                  // Calling an empty `std::function` throws, and the default
                                  // argument is an empty one.
                                  if (onAnswer) onAnswer();
                              });
}

}  // namespace yard
