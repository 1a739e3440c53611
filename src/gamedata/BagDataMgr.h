// The inventory: how many of each item the player holds, diamonds included.
#pragma once

#include <string_view>

#include "core/access/Singleton.h"
#include "core/helpers/OrderedMap.h"

namespace yard {

class BagDataMgr : public Singleton<BagDataMgr> {
public:
    static constexpr std::string_view BagData = "BagData";
    static constexpr int DIAMOND_ITEM_ID = 10001;
    static constexpr int NOAD_ITEM_ID = 10002;
    static constexpr int kWildBallItemId = 20000;
    static constexpr int kAutoMergeItemId = 20001;
    static constexpr int kHammerItemId = 21000;
    static constexpr int kRefreshItemId = 21001;

    void Init();
    /// Diamonds raise `AddDiamond`.
    void AddItem(int id, int cnt, bool isSave = true);
    void AddItems(const OrderedMap<int, int>& items);
    /// Stops at 0, and raises nothing.
    void RemoveItem(int id, int cnt);
    int GetItemCnt(int id) const;

private:
    void _Save() const;

    OrderedMap<int, int> m_dicBagDatas;
};

}  // namespace yard
