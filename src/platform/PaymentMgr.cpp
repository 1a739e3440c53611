/*
 * Groups the payment table's rows into one list per product kind and answers lookups with
 * references and pointers into those lists, so running `Init` again invalidates whatever was
 * handed out before.
 */
#include "platform/PaymentMgr.h"

#include "gamedata/tables/Configs.h"

namespace yard {
namespace {

ProductInfo MakeProduct(const PaymentConfig& row) {
    ProductInfo product{row.id, row.productId, static_cast<ProductType>(row.productType), row.productPrice};
    // Items lie flat as id, count, id, count: {5, 10, 7, 2} gives 10 of 5 and 2 of 7. An unpaired
    // last id is dropped; a repeated id keeps its last count.
    for (std::size_t i = 0; i + 1 < row.item.size(); i += 2) product.PropRewardDic[row.item[i]] = row.item[i + 1];
    return product;
}

}  // namespace

void PaymentMgr::Init() {
    m_productDic.clear();
    for (const PaymentConfig& row : PaymentConfigManager::instance().Rows()) {
        ProductInfo product = MakeProduct(row);
        m_productDic[product.ProductType].push_back(std::move(product));
    }
}

const std::vector<ProductInfo>& PaymentMgr::GetProductInfos(ProductType type) const {
    // Static, so that the reference returned for an absent kind outlives the call.
    static const std::vector<ProductInfo> kNone;
    const auto* products = m_productDic.Find(type);
    return products ? *products : kNone;
}

const ProductInfo* PaymentMgr::GetSpecialProductInfo(ProductType type) const {
    const auto& products = GetProductInfos(type);
    return type == ProductType::Diamond || products.empty() ? nullptr : &products.front();
}

const ProductInfo* PaymentMgr::GetProductInfo(std::string_view productId, ProductType type) const {
    const ProductInfo* match = nullptr;
    for (const auto& [kind, products] : m_productDic) {
        if (type != ProductType::None && type != kind) continue;
        const auto found = std::ranges::find(products, productId, &ProductInfo::ProductId);
        // The search goes on, so under `None` an id listed in several kinds yields the last kind's
        // first match.
        if (found != products.end()) match = &*found;
    }
    return match;
}

}  // namespace yard
