// One offer of the shop: the ad-free option, a pack of diamonds, or the pack that a video pays for.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "meta/SecondTicker.h"
#include "meta/shop/PooledCell.h"

namespace yard {

class Image;
class Text;

enum class ShopItemType { Special = 0, Gem = 1 };

struct SubShopItemData {
    int tableId = 0;
    ShopItemType shopItemType = ShopItemType::Special;
    std::string productId;
    float price = 0;
    int ItemId = 0;
    int count = 0;
};

class SubShopItem : public PooledCell {
public:
    void ObjDisable() override;
    void ItemRefresh(const std::any& value, int index) override;
    void ClickPurchase();
    void ClickAd();
    void UpdateTime();

    Wired<Image> iconImg;
    Wired<SceneObject> priceBtnObj;
    Wired<Text> priceTx;

    // The ad-free offer's template sets these.
    Ref<SceneObject> soldOutObj;
    SpritePtr noAd1;
    SpritePtr noAd2;

    // A diamond pack's template sets these.
    Ref<Text> countTx;
    Ref<SceneObject> adBtnObj;
    /// The corner tag, which says "FREE" on the free pack.
    Ref<SceneObject> freeTagObj;
    Ref<SceneObject> countObj;
    Ref<Text> countObjTx;
    Ref<Text> countDownTx;
    Ref<Image> tagIconImg;
    Ref<Text> tagTx;

private:
    void OnFrame() override;
    void ItemRefreshSpecial();
    void ItemRefreshGem(int index);
    bool _IsFreePack() const;

    SubShopItemData _subShopItemData;
    SecondTicker m_ticker;
};

}  // namespace yard
