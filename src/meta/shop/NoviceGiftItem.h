// An item with its count: in the list of things received, and in the novice gift.
#pragma once

#include "engine/render/Sprite.h"
#include "meta/shop/PooledCell.h"

namespace yard {

class Image;
class Text;

struct NoviceGiftItemData {
    int itemId = 0;
    int count = 0;
};

/// The picture that the item table gives an item.
SpritePtr ItemSprite(int itemId);

class NoviceGiftItem : public PooledCell {
public:
    void Show(NoviceGiftItemData data);
    /// `Show`, sized for the kind of item.
    void ItemRefresh(const std::any& value, int index) override;

    Wired<Image> iconImg;
    Wired<Text> countTx;
};

}  // namespace yard
