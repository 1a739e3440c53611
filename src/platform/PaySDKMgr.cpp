#include "platform/PaySDKMgr.h"

#include <algorithm>
#include <utility>

#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "gamedata/GameDataMgr.h"
#include "platform/sdk/QKSDK.h"

namespace yard {
namespace {

constexpr int kNoProductCode = -1;

void LogResult(const QKResult& result, const QKText& detail) {
    Log::Info("{}__{}", result.Code, detail.value_or(""));
}

void Answer(const PaySDKMgr::Callback& callback, int code) {
    if (callback) callback(code == QKCode::Success, code);
}

}  // namespace

void PaySDKMgr::Init() {
    if (std::exchange(m_isInitialized, true)) return;
    QKSDK& sdk = QKSDK::Instance();
    sdk.AddPassportHandler(std::bind_front(&PaySDKMgr::_OnPassport, this));
    sdk.AddPaymentHandler(std::bind_front(&PaySDKMgr::_OnPayment, this));
    sdk.Login(QKLoginType::Guest);
    Log::Info("login");
    // The input phase runs while the game is paused too.
    Application::Current().AddToFrame(FramePhase::Input, [this] { _WaitForAnswers(); });
}

void PaySDKMgr::Pay(const std::string& productId, Callback callback) {
    if (productId.empty()) {
        Log::Error("product id is null");
        return Answer(callback, kNoProductCode);
    }
    if (!m_isInitialized) return;
    OpenRequests& requests = m_paymentCallbackDic[productId];
    requests.latest = std::move(callback);
    if (!requests.unclaimed.empty()) {
        const int code = requests.unclaimed.front();
        requests.unclaimed.erase(requests.unclaimed.begin());
        return Answer(requests.latest, code);
    }
    if (std::exchange(requests.isOpen, true)) return Log::Info("{} is being bought already", productId);
    ++requests.unanswered;
    requests.waitedSeconds = 0;
    requests.hasSheetShown = false;
    QKSDK::Instance().Pay({.ProductId = productId});
}

void PaySDKMgr::_WaitForAnswers() {
    const bool isPaused = Application::Current().IsPaused();
    for (auto& [productId, requests] : m_paymentCallbackDic) {
        if (!requests.isOpen) continue;
        if (isPaused) {
            requests.hasSheetShown = true;
            requests.waitedSeconds = 0;
            continue;
        }
        requests.waitedSeconds += Time::RealDelta();
        if (requests.waitedSeconds >= (requests.hasSheetShown ? kAfterSheetSeconds : kAnswerSeconds)) {
            _GiveUp(productId, requests);
        }
    }
}

// The store may still answer: a success with an order id is granted then, and so is the first answer without one.
void PaySDKMgr::_GiveUp(const std::string& productId, OpenRequests& requests) {
    Log::Warning("the store has not answered the request for {}; the next one asks again", productId);
    requests.isOpen = false;
    Answer(requests.latest, kUnansweredCode);
}

void PaySDKMgr::Restore(Callback callback) {
    m_restoreCallback = std::move(callback);
    QKSDK::Instance().Restore();
}

void PaySDKMgr::HistoryOrderCallback(const QKOrdersResult& result) {
    Log::Info("{}{}", result.Code, result.Message.value_or(""));
    if (!result.Orders) return Log::Info("order is null");
    if (result.Orders->empty()) return Log::Info("order is empty");
    Log::Info("{}", result.Orders->size());
    GameDataMgr::instance().SetPlayAdEnable(false);
    for (const QKOrder& order : *result.Orders) Log::Info("{}", order.ProductId.value_or(""));
}

void PaySDKMgr::_OnPassport(QKPassportHandlerType type, const QKPassportResult& result) {
    if (type != QKPassportHandlerType::Login && type != QKPassportHandlerType::Reset) return;
    LogResult(result, result.Message);
    if (result.Code != QKCode::Success || !result.User) return;
    QKPlayer& player = QKPlayer::Instance();
    player.PlayerId = result.User->ClientId;
    QKSDK::Instance().EnterGame(player);
    QKSDK::Instance().HistoryOrders(QKOrderType::Consumable, std::bind_front(&PaySDKMgr::HistoryOrderCallback, this));
}

void PaySDKMgr::_OnPayment(QKPaymentHandlerType type, const QKPaymentResult& result) {
    if (!result.Message) return;
    if (type == QKPaymentHandlerType::Restore) {
        LogResult(result, result.Message);
        Answer(m_restoreCallback, result.Code);
    } else if (type == QKPaymentHandlerType::Pay && result.Order && result.Order->ProductId) {
        LogResult(result, result.Order->ProductId);
        _AnswerPurchase(result);
    }
}

// An order id tells one payment from another, so such a success is granted whatever became of the request. Any other
// answer can only be tied to a store call that has had none yet: the same one repeated must not grant or refuse again.
// The store answers its calls in turn, so while a call that was given up has no answer, a refusal is that call's: it
// neither closes the open request nor reaches its caller, whose sheet may still be up.
void PaySDKMgr::_AnswerPurchase(const QKPaymentResult& result) {
    const QKOrder& order = *result.Order;
    const bool isIdentifiedPayment = result.Code == QKCode::Success && order.OrderId;
    if (isIdentifiedPayment && !m_grantedOrderIds.insert(*order.OrderId).second) return;
    const auto found = m_paymentCallbackDic.find(*order.ProductId);
    const bool isAwaited = found != m_paymentCallbackDic.end() && found->second.unanswered > 0;
    if (!isIdentifiedPayment && !isAwaited)
        return Log::Info("no request of {} is waiting for this answer", *order.ProductId);

    OpenRequests& requests = m_paymentCallbackDic[*order.ProductId];
    const bool isForGivenUpCall = requests.unanswered > (requests.isOpen ? 1 : 0);
    requests.unanswered = std::max(requests.unanswered - 1, 0);
    if (isForGivenUpCall && result.Code != QKCode::Success)
        return Log::Info("the store refused a request of {} that was given up", *order.ProductId);
    // A success closes the open request whichever call it paid for: its caller has the goods.
    requests.isOpen = false;
    if (!requests.latest) {
        Log::Warning("the paid order for {} is kept until the game asks for that product", *order.ProductId);
        return requests.unclaimed.push_back(result.Code);
    }
    Answer(requests.latest, result.Code);
}

}  // namespace yard
