// The store's product catalogue, built from the payment table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/access/Singleton.h"
#include "core/helpers/OrderedMap.h"

namespace yard {

enum class ProductType { None = 0, NoAds = 1, NoviceGift = 2, Subscriber = 3, Diamond = 4 };

struct ProductInfo {
    int tableId = 0;
    std::string ProductId;
    yard::ProductType ProductType = yard::ProductType::None;
    float ProductPrice = 0;
    /// Item id to count.
    OrderedMap<int, int> PropRewardDic;
};

/// Its entries stay where they are from `Init` on.
class PaymentMgr : public Singleton<PaymentMgr> {
public:
    /// After the tables have loaded.
    void Init();
    /// In table order; empty for a kind that the table lacks.
    const std::vector<ProductInfo>& GetProductInfos(ProductType type) const;
    /// The first product of its kind; null for `Diamond` and for a kind that the table lacks.
    const ProductInfo* GetSpecialProductInfo(ProductType type) const;
    /// `None` searches every kind.
    const ProductInfo* GetProductInfo(std::string_view productId, ProductType type = ProductType::None) const;

private:
    OrderedMap<ProductType, std::vector<ProductInfo>> m_productDic;
};

}  // namespace yard
