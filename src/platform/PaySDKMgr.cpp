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

/// An order id tells one payment from another.
bool IsPaidOrder(const QKPaymentResult& result) {
    return result.Code == QKCode::Success && result.Order->OrderId;
}

}  // namespace

void PaySDKMgr::Init() {
    if (std::exchange(m_isInitialized, true)) return;
    // So that an answer to a call of an earlier run is never taken for one of this run's.
    m_tokenPrefix = fmt::format("{}-", Clock::UnixMilliseconds());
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
    ProductRequests& requests = m_paymentCallbackDic[productId];
    requests.latest = callback;
    if (!requests.unclaimed.empty()) {
        const int code = requests.unclaimed.front();
        requests.unclaimed.erase(requests.unclaimed.begin());
        return Answer(callback, code);
    }
    const auto open = std::ranges::find_if(
        m_calls, [&](const StoreCall& call) { return call.productId == productId && !call.isGivenUp; });
    if (open != m_calls.end()) {
        open->callback = std::move(callback);
        return Log::Info("{} is being bought already", productId);
    }
    const std::string token = fmt::format("{}{}", m_tokenPrefix, ++m_callCount);
    m_calls.push_back(
        {.productId = productId, .token = token, .callback = std::move(callback), .sheetsBefore = m_sheet.number});
    QKSDK::Instance().Pay({.ProductId = productId, .Payload = token});
}

void PaySDKMgr::_WaitForAnswers() {
    const bool isPaused = Application::Current().IsPaused();
    _WatchSheet(isPaused);
    if (isPaused) return;  // the game's clock stands still under a sheet
    // By index: a caller told that its call was given up may ask again.
    for (std::size_t i = 0; i < m_calls.size(); ++i) {
        StoreCall& call = m_calls[i];
        if (call.isGivenUp) continue;
        call.waitedSeconds += Time::RealDelta();
        if (call.waitedSeconds >= kAnswerSeconds) _GiveUp(call);
    }
}

void PaySDKMgr::_WatchSheet(bool isPaused) {
    if (isPaused == m_sheet.isUp) {
        if (isPaused || m_sheet.isOwned) return;
        m_sheet.goneSeconds += Time::RealDelta();
        if (m_sheet.goneSeconds >= kAfterSheetSeconds) _EndSilentSheet();
    } else if (isPaused) {
        if (!m_sheet.isOwned) _EndSilentSheet();  // it went without an answer before this one came
        m_sheet = {.number = m_sheet.number + 1, .isUp = true, .isOwned = false};
    } else {
        m_sheet.isUp = false;
    }
}

// A store shows its sheets in turn, so one that went without an answer was that of the oldest call that was made before
// it and has had no sheet yet. A call whose sheet is still to come keeps waiting.
void PaySDKMgr::_EndSilentSheet() {
    m_sheet.isOwned = true;
    const auto owner = std::ranges::find_if(
        m_calls, [&](const StoreCall& call) { return !call.isSilent && call.sheetsBefore < m_sheet.number; });
    if (owner == m_calls.end()) return;
    owner->isSilent = true;
    if (!owner->isGivenUp) _GiveUp(*owner);
}

void PaySDKMgr::_OwnSheet(const StoreCall& owner) {
    if (owner.sheetsBefore >= m_sheet.number) return;  // answered before any sheet of its own could come
    m_sheet.isOwned = true;
    m_sheet.answeredProduct = owner.productId;
}

// The store may still answer: its success reaches the caller then, its refusal nobody.
void PaySDKMgr::_GiveUp(StoreCall& call) {
    Log::Warning("the store has not answered the request for {}; the next one asks again", call.productId);
    call.isGivenUp = true;
    const Callback callback = call.callback;
    Answer(callback, kUnansweredCode);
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

// A paid order is granted once, whoever waits for it. Any other answer closes its own call, and its repeat answers
// nobody.
void PaySDKMgr::_AnswerPurchase(const QKPaymentResult& result) {
    const QKOrder& order = *result.Order;
    if (IsPaidOrder(result) && !m_grantedOrderIds.insert(*order.OrderId).second) return;
    if (const auto call = _CallOf(result); call != m_calls.end()) return _Close(call, result.Code);
    if (IsPaidOrder(result)) return _GrantUnawaited(*order.ProductId, result.Code);
    Log::Info("no request of {} is waiting for this answer", *order.ProductId);
}

// The token that the order hands back names the call. A store that hands back none (or an earlier run's) is taken to
// answer in turn: an answer is the oldest call's of its product that it has not answered, one whose sheet went silent
// last. A refusal or a success without an order id for a call that has had no sheet since one of the same product was
// answered is that answer repeated. So without a token a paid order is still granted once and no request waits past
// its give-up, but an answer out of turn reaches another caller of the same product, whose goods are the same, and a
// success with neither token nor order id that comes with no sheet of its own is taken for a repeat.
PaySDKMgr::Calls::iterator PaySDKMgr::_CallOf(const QKPaymentResult& result) {
    const QKOrder& order = *result.Order;
    if (order.Payload) {
        const auto tied = std::ranges::find(m_calls, *order.Payload, &StoreCall::token);
        if (tied != m_calls.end() || m_answeredTokens.contains(*order.Payload)) return tied;
    }
    const auto ofProduct = [&](bool isSilent) {
        return std::ranges::find_if(m_calls, [&](const StoreCall& call) {
            return call.productId == *order.ProductId && call.isSilent == isSilent;
        });
    };
    auto oldest = ofProduct(false);
    if (oldest == m_calls.end()) oldest = ofProduct(true);
    if (oldest == m_calls.end()) return oldest;
    const bool isRepeat =
        !IsPaidOrder(result) && oldest->sheetsBefore == m_sheet.number && m_sheet.answeredProduct == *order.ProductId;
    return isRepeat ? m_calls.end() : oldest;
}

void PaySDKMgr::_Close(Calls::iterator call, int code) {
    const StoreCall closed = std::move(*call);
    m_calls.erase(call);
    m_answeredTokens.insert(closed.token);
    _OwnSheet(closed);
    if (closed.isGivenUp && code != QKCode::Success)
        return Log::Info("the store refused a request of {} that was given up", closed.productId);
    Answer(closed.callback, code);
}

void PaySDKMgr::_GrantUnawaited(const std::string& productId, int code) {
    ProductRequests& requests = m_paymentCallbackDic[productId];
    if (!requests.latest) {
        Log::Warning("the paid order for {} is kept until the game asks for that product", productId);
        return requests.unclaimed.push_back(code);
    }
    const Callback latest = requests.latest;
    Answer(latest, code);
}

}  // namespace yard
