/*
 * Offers the purchase and reports the opening, the tap on buy and the closing, each with the flag
 * for an unasked opening. Buying closes the window without running the decline callback.
 */
#include "meta/offers/RemoveAdsUI.h"

#include "engine/ui/controls/Button.h"
#include "meta/shop/Purchases.h"
#include "platform/BISDKMgr.h"

namespace yard {

void RemoveAdsUI::Init(WindowAssetName name, const Args& param) {
    // Stays false when the window was opened without a parameter.
    m_isAutoOpen = param.GetOr(0, false);
    BaseWindow::Init(name, param);
    BISDKMgr::instance().TraceEvent(BIEventType::OpenRemoveAd, {m_isAutoOpen});
}

void RemoveAdsUI::OnFirstFrame() {
    m_btnBuy->onClick.Connect(*this, &RemoveAdsUI::OnBtnBuy);
    m_btnExit->onClick.Connect(*this, &RemoveAdsUI::OnBtnExit);
}

void RemoveAdsUI::OnBtnBuy() {
    Close();
    BISDKMgr::instance().TraceEvent(BIEventType::TapAdFreeUI, {m_isAutoOpen});
    BuyAdFree(m_isAutoOpen);
}

void RemoveAdsUI::OnBtnExit() {
    m_btnExit->SetInteractable(false);
    Close();
    // The member is emptied before the call, so a repeated exit finds nothing left to run.
    if (const auto callback = std::exchange(m_callback, {})) callback();
}

void RemoveAdsUI::OnExit() {
    BaseWindow::OnExit();
    BISDKMgr::instance().TraceEvent(BIEventType::CloseRemoveAd, {m_isAutoOpen});
}

}  // namespace yard
