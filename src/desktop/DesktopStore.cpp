/*
 * Takes a test purchase from the request to the stored order. `Offer` looks the product up, shows
 * the sheet and, when that closes, turns the outcome into a sale or a refusal, which `Deliver`
 * hands to the caller. The orders are one JSON list under a single preferences key; a sale reads
 * it, adds to it and writes it back whole. `Quirks` is shared state that alters the timing and
 * content of the answers.
 */
#include "desktop/DesktopStore.h"

#include "core/io/StoredText.h"
#include "desktop/GuestAccount.h"
#include "desktop/Overlays.h"
#include "desktop/StoreSheet.h"
#include "engine/system/Prefs.h"
#include "engine/system/Time.h"
#include "platform/PaymentMgr.h"
#include "platform/sdk/records/Dictionary_QKKVObject.h"

namespace yard::DesktopStore {
namespace {

constexpr char kOrdersKey[] = "desktop.orders";
constexpr char kCurrency[] = "USD";

std::string TitleOf(const ProductInfo& product) {
    switch (product.ProductType) {
        case ProductType::NoAds: return "No more ad breaks";
        case ProductType::NoviceGift: return "Starter gift";
        case ProductType::Diamond:
            // The number is that of the first reward. A product without rewards falls through and
            // shows its id.
            if (!product.PropRewardDic.empty()) return fmt::format("{} gems", product.PropRewardDic.begin()->second);
            [[fallthrough]];
        default: return product.ProductId;
    }
}

QKProduct Describe(const ProductInfo& product) {
    return {.ProductId = product.ProductId,
            .Title = TitleOf(product),
            .Currency = kCurrency,
            .Price = fmt::format("${:.2f}", product.ProductPrice),
            .Amount = product.ProductPrice};
}

QKOrder PlaceOrder(const QKProduct& product) {
    std::vector<QKOrder> orders = Orders();
    auto order = QKUtils::ConvertObject<QKOrder>(product);
    order.ProductName = product.Title;
    order.FpId = GuestAccount::Id();
    // The position keeps ids apart even within one millisecond: with two orders stored, the next
    // id ends in 3.
    order.OrderId = order.TransactionId = fmt::format("test-{}-{}", Clock::UnixMilliseconds(), orders.size() + 1);
    orders.push_back(order);
    Prefs::SetString(kOrdersKey, JsonText(qk_detail::Write(orders)));
    return order;
}

QKText EchoedPayload(const QKProduct& asked) {
    return Quirks().dropsPayload ? QKText() : asked.Payload;
}

QKPaymentResult Refusal(const QKProduct& asked, int code, std::string message) {
    // The order in a refusal only tells the caller which request it answers. Nothing is stored.
    return {{{}, code, std::move(message)}, QKOrder{.ProductId = asked.ProductId, .Payload = EchoedPayload(asked)}};
}

QKPaymentResult Sale(QKProduct product, const QKProduct& asked) {
    product.Payload = EchoedPayload(asked);  // the order keeps it
    QKPaymentResult result{QKResult::Success(), PlaceOrder(product)};
    // Only the answer loses its id. `PlaceOrder` has already stored the order with it.
    if (Quirks().omitsOrderId) result.Order->OrderId.reset();
    return result;
}

void Deliver(const QKHandler<QKPaymentResult>& answer, const QKPaymentResult& result) {
    // The lambda copies the handler and the result, as both references may be gone by the next
    // frame.
    if (Quirks().answersTwice) CallAfter(Service<Overlays>(), NextFrame(), [=] { answer(result); });
    answer(result);
}

}  // namespace

BadDays& Quirks() {
    return Service<BadDays>();
}

std::vector<QKProduct> Products(const std::vector<std::string>& productIds) {
    std::vector<QKProduct> products;
    for (const std::string& id : productIds) {
        if (const ProductInfo* product = PaymentMgr::instance().GetProductInfo(id))
            products.push_back(Describe(*product));
    }
    return products;
}

std::vector<QKOrder> Orders() {
    std::vector<QKOrder> orders;
    ReadStoredText(kOrdersKey, "the test store cannot read its orders: ", [&](const std::string& text) {
        // Assigned only when the whole list has been converted, so a failure leaves no half-filled
        // list.
        orders = QKUtils::ConvertObject<QKList<QKOrder>>(ParseJson(text)).value();
    });
    return orders;
}

void Offer(const QKProduct& asked, QKHandler<QKPaymentResult> answer) {
    Overlays& overlays = Service<Overlays>();
    const ProductInfo* known = PaymentMgr::instance().GetProductInfo(asked.ProductId.value_or(""));
    if (!known) {
        // No sheet is shown for an unknown product. The refusal waits a frame, so the caller is
        // not answered inside its own call.
        CallAfter(overlays, NextFrame(), [asked, answer = std::move(answer)] {
            answer(Refusal(asked, QKCode::ConfigId_Error, "Unknown product"));
        });
        return;
    }
    // Title and price come from the catalogue, not from the request.
    const QKProduct product = Describe(*known);
    const auto build = [product, type = known->ProductType](SceneObject& root) {
        BuildStoreSheet(root, product, type);
    };
    // Holds copies of the request and the handler, because the sheet may open and close after
    // `Offer` has returned.
    const auto show = [=, &overlays, answer = std::move(answer)] {
        overlays.Show("StoreSheet", build, [=](bool isBought) {
            if (Quirks().staysSilent) return;
            Deliver(answer, isBought ? Sale(product, asked) : Refusal(asked, kCancelled, "Cancelled"));
        });
    };
    if (const float delay = Quirks().sheetDelaySeconds; delay > 0) {
        CallAfter(overlays, RealSeconds(delay), show);
    } else {
        show();
    }
}

}  // namespace yard::DesktopStore
