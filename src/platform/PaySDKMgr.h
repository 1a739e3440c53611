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
    /// The code with which a request is given up when the store has not answered it in time.
    static constexpr int kUnansweredCode = -2;

    /// Answers go to the product's latest callback. A paid order with an id is granted once, whenever it arrives; a
    /// success without an id, and a refusal, answer only a store call that has had no answer yet. While a request is
    /// open, asking again charges nothing: the new callback waits for that answer. A request is given up, with
    /// `kUnansweredCode`, when no answer has come `kAnswerSeconds` after it, or `kAfterSheetSeconds` after the game
    /// came back from the store's sheet; the next request asks the store again, and a late refusal of the call that
    /// was given up answers nobody. An order paid before any request for
    /// its product waits for the first one, which it answers without charging again.
    void Pay(const std::string& productId, Callback callback);
    /// Only a platform that can restore purchases answers.
    void Restore(Callback callback);
    /// Any past order switches advertisements off.
    void HistoryOrderCallback(const QKOrdersResult& result);

private:
    /// Seconds of the game running.
    static constexpr float kAnswerSeconds = 15;
    static constexpr float kAfterSheetSeconds = 2;

    struct OpenRequests {
        Callback latest;
        /// A later request waits for this one's answer instead of asking the store.
        bool isOpen = false;
        /// Store calls without an answer yet, open or given up.
        int unanswered = 0;
        /// Since the store was asked, or since the game came back from its sheet.
        float waitedSeconds = 0;
        bool hasSheetShown = false;
        /// The codes of paid orders that came while no callback was there to grant them.
        std::vector<int> unclaimed;
    };

    void _OnPassport(QKPassportHandlerType type, const QKPassportResult& result);
    void _OnPayment(QKPaymentHandlerType type, const QKPaymentResult& result);
    void _AnswerPurchase(const QKPaymentResult& result);
    /// A phone's store shows its sheet over the paused game, so a pause is the sheet and its end the sheet gone.
    void _WaitForAnswers();
    void _GiveUp(const std::string& productId, OpenRequests& requests);

    Callback m_restoreCallback;
    std::map<std::string, OpenRequests> m_paymentCallbackDic;
    std::set<std::string> m_grantedOrderIds;
    bool m_isInitialized = false;
};

}  // namespace yard
