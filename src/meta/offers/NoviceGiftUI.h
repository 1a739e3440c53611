// Sells the novice gift while its countdown runs.
#pragma once

#include <string_view>
#include <vector>

#include "core/helpers/OrderedMap.h"
#include "meta/SecondTicker.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class NoviceGiftItem;
class Text;
struct ProductInfo;

class NoviceGiftUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void Init(WindowAssetName name, const Args& param) override;
    void InitGiftItem();
    void UpdateBuyTime();
    void OnClickPurchase();
    /// A level-up window that is waiting behind pays out now.
    void CloseBtn();

    Wired<Text> countDownTx;
    std::vector<Ref<NoviceGiftItem>> noviceGiftItems;
    Wired<Text> purchaseTx;

    static constexpr std::string_view color1 = "FFF47C";
    /// For the last hour.
    static constexpr std::string_view color2 = "FCFF0D";

private:
    void OnFrame() override;

    const ProductInfo* _productInfo = nullptr;
    OrderedMap<int, int> giftItems;
    SecondTicker m_ticker;
};

}  // namespace yard
