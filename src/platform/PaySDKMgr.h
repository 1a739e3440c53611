// Logs the player in as a guest, starts purchases and routes each result to whoever asked for it.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/access/Singleton.h"

namespace yard {

enum class QKPassportHandlerType;
enum class QKPaymentHandlerType;
struct QKOrdersResult;
struct QKPassportResult;
struct QKPaymentResult;

class PaySDKMgr : public Singleton<PaySDKMgr> {
public:
    /// It has no owner on purpose: what was paid for must be granted even when the window that asked has closed.
    /// Capture the goods by value, and the window only as a `Ref`.
    using Callback = std::function<void(bool success, int code)>;

    void Init();
    /// Answers go to the product's latest callback. A paid order with an id is granted once, whenever it arrives; a
    /// success without an id, and a refusal, answer only a request that is open, and close it. While one is open,
    /// asking again charges nothing: the new callback waits for that answer. An order paid before any request for
    /// its product waits for the first one, which it answers without charging again.
    void Pay(const std::string& productId, Callback callback);
    /// Only a platform that can restore purchases answers.
    void Restore(Callback callback);
    /// Any past order switches advertisements off.
    void HistoryOrderCallback(const QKOrdersResult& result);

private:
    struct OpenRequests {
        Callback latest;
        bool isOpen = false;
        /// The codes of paid orders that came while no callback was there to grant them.
        std::vector<int> unclaimed;
    };

    void _OnPassport(QKPassportHandlerType type, const QKPassportResult& result);
    void _OnPayment(QKPaymentHandlerType type, const QKPaymentResult& result);
    void _AnswerPurchase(const QKPaymentResult& result);

    Callback m_restoreCallback;
    std::map<std::string, OpenRequests> m_paymentCallbackDic;
    std::set<std::string> m_grantedOrderIds;
    bool m_isInitialized = false;
};

}  // namespace yard
