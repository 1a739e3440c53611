// Logs the player in as a guest, starts purchases and routes each result to whoever asked for it.
#pragma once

#include <functional>
#include <map>
#include <optional>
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

    /// Each store call carries a token in its product's `Payload`, which the store hands back on the order, so an
    /// answer reaches the caller of its own call, once, whenever it comes. A paid order is granted once by its id; a
    /// late success of a call that was given up still reaches its caller, a late refusal nobody. While a call is open,
    /// asking again for its product charges nothing: the new callback waits for that call's answer. A call is given
    /// up, with `kUnansweredCode`, after `kAnswerSeconds` of the game running without an answer, or
    /// `kAfterSheetSeconds` after its sheet went without one; the next request asks the store again. A paid order that
    /// no call waits for goes to the product's latest callback; one paid before any request for its product waits for
    /// the first, which it answers without charging again.
    void Pay(const std::string& productId, Callback callback);
    /// Only a platform that can restore purchases answers.
    void Restore(Callback callback);
    /// Any past order switches advertisements off.
    void HistoryOrderCallback(const QKOrdersResult& result);

private:
    /// Seconds of the game running.
    static constexpr float kAnswerSeconds = 15;
    static constexpr float kAfterSheetSeconds = 2;

    /// A request that reached the store and has had no answer from it yet.
    struct StoreCall {
        std::string productId;
        std::string token;
        /// Its latest asker.
        Callback callback;
        /// A sheet that began before the call cannot be its own.
        int sheetsBefore = 0;
        float waitedSeconds = 0;
        bool isGivenUp = false;
        /// Its sheet went without an answer.
        bool isSilent = false;
    };
    struct ProductRequests {
        Callback latest;
        /// The codes of paid orders that came while no callback was there to grant them.
        std::vector<int> unclaimed;
    };
    /// A phone's store shows its sheet over the paused game, so a pause is a sheet, and the answer that follows it
    /// tells whose it was.
    struct Sheet {
        int number = 0;
        bool isUp = false;
        /// Its call is known, or none waits for it.
        bool isOwned = true;
        float goneSeconds = 0;
        /// The product whose answer came with this sheet.
        std::optional<std::string> answeredProduct;
    };
    using Calls = std::vector<StoreCall>;

    void _OnPassport(QKPassportHandlerType type, const QKPassportResult& result);
    void _OnPayment(QKPaymentHandlerType type, const QKPaymentResult& result);
    void _AnswerPurchase(const QKPaymentResult& result);
    Calls::iterator _CallOf(const QKPaymentResult& result);
    void _Close(Calls::iterator call, int code);
    void _GrantUnawaited(const std::string& productId, int code);
    void _WaitForAnswers();
    void _WatchSheet(bool isPaused);
    void _EndSilentSheet();
    void _OwnSheet(const StoreCall& owner);
    void _GiveUp(StoreCall& call);

    Callback m_restoreCallback;
    /// Oldest first.
    Calls m_calls;
    std::set<std::string> m_answeredTokens;
    std::string m_tokenPrefix;
    int m_callCount = 0;
    Sheet m_sheet;
    std::map<std::string, ProductRequests> m_paymentCallbackDic;
    std::set<std::string> m_grantedOrderIds;
    bool m_isInitialized = false;
};

}  // namespace yard
