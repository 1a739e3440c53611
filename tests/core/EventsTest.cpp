/*
 * Checks the event buses through one listener that writes down what it hears, so that a single
 * string shows which handlers ran, how often and in what order. A handler is a pair of object and
 * method, which is how it is found again for removal. The tests cover lists that change while they
 * are walked, listeners that are destroyed, arguments of the wrong type, the pooled parameter bags
 * and handlers that run once.
 */
#include <gmock/gmock.h>

#include "core/events/EventSystem.h"
#include "core/events/GameEventMgr.h"
#include "core/events/GlobalEventDispatcher.h"
#include "support/TestApp.h"

namespace yard {
namespace {

using enum GlobalEvents;

GlobalEventDispatcher& Bus() {
    return GlobalEventDispatcher::instance();
}

struct Listener : Tracked {
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    // The first argument must be a string; the second may be missing and then counts as 9, so
    // {"x"} is heard as "x9".
    void OnArgs(const Args& args) { heard += args.Get<std::string>(0) + std::to_string(args.GetOr(1, 9)); }
    void OnBag(const ComplexParamBase* param) { heard += std::to_string(param->As<int, bool>().p1); }

    // Changes the list of the very event that is being dispatched when it is called as a handler.
    void SwapAForB() {
        Bus().removeEventListener(e_GoldIncrease, {this, &Listener::A});
        Bus().addEventListener(e_GoldIncrease, {this, &Listener::B});
    }

    std::string heard;
};

struct Events : testing::Test {
    TestApp app;
    Listener listener;
};

TEST_F(Events, AHandlerIsItsObjectAndMethod) {
    auto& bus = GameEventMgr::instance();
    bus.DetachEvent(GameEventType::UpdateAdState, {&listener, &Listener::A});
    EXPECT_EQ(app.Logged(LogLevel::Warning, "event list is empty, fail to detach event UpdateAdState"), 1);

    Listener other;
    // The list becomes A, B, A and then OnArgs. Detaching A removes just the first match, and the
    // other listener's B matches nothing, which leaves B, A, OnArgs: "b", "a", "x9".
    for (auto method : {&Listener::A, &Listener::B, &Listener::A}) {
        bus.AttachEvent(GameEventType::AddDiamond, {&listener, method});
    }
    bus.AttachEvent(GameEventType::AddDiamond, {&listener, &Listener::OnArgs});
    bus.DetachEvent(GameEventType::AddDiamond, {&other, &Listener::B});
    bus.DetachEvent(GameEventType::AddDiamond, {&listener, &Listener::A});
    bus.FireEvent(GameEventType::AddDiamond, {"x"});
    EXPECT_EQ(listener.heard, "bax9");
    // A number where OnArgs reads a string is an error that reaches whoever fired the event.
    EXPECT_THROW(bus.FireEvent(GameEventType::AddDiamond, {5}), Error);
}

TEST_F(Events, ChangesDuringADispatchCountFromTheNext) {
    Bus().addEventListener(e_GoldIncrease, {&listener, &Listener::SwapAForB});
    Bus().addEventListener(e_GoldIncrease, {&listener, &Listener::A});
    Bus().dispatchEvent(e_GoldIncrease);
    // The first dispatch still calls A, although it was removed a moment before, and not yet B.
    // The second finds B in the list and adds "b".
    EXPECT_EQ(listener.heard, "a");
    Bus().dispatchEvent(e_GoldIncrease);
    EXPECT_EQ(listener.heard, "ab");
}

TEST_F(Events, AHandlerEndsWithItsObject) {
    auto mortal = std::make_unique<Listener>();
    Bus().addEventListener(e_GoldIncrease, {mortal.get(), &Listener::A});
    EXPECT_TRUE(Bus().dispatchEvent(e_GoldIncrease));
    // The listener never unregisters. Its handler lapses with the object, and dispatch reports
    // false because nobody was left to hear it.
    mortal.reset();
    EXPECT_FALSE(Bus().dispatchEvent(e_GoldIncrease));
    Bus().removeEventListener(e_GoldIncrease, {&listener, &Listener::A});
    EXPECT_EQ(app.Logged(LogLevel::Warning, "没有这个事件定义:e_GoldIncrease"), 1);
}

TEST_F(Events, BagsAreTypedAndGoBackResetEvenUnheard) {
    Bus().addEventListener(e_ShortBuffRet, {&listener, &Listener::OnBag});
    Bus().dispatchEvent(e_ShortBuffRet, 4, true);
    EXPECT_EQ(listener.heard, "4");
    // A bag with a float cannot be read as the int and bool that the listener expects.
    EXPECT_THROW(Bus().dispatchEvent(e_ShortBuffRet, 4.0f), Error);

    // Nobody listens to these two events, yet their bags must return to the pool.
    Bus().dispatchEvent(e_BuildingYRise, 2.5f);
    Bus().dispatchEvent(e_DestoryNPC, 7);
    auto& bags = ComplexParamManager::instance();
    const auto bag = bags.getFromPool<ComplexParam1<int>>(0);
    ASSERT_NE(bag, nullptr);
    // 0 and not 7: the bag was reset on its way back, so it neither shows old values nor keeps
    // them.
    EXPECT_EQ(bag->p1, 0);
    EXPECT_NE(bags.getFromPool<ComplexParam1<float>>(0), nullptr);
}

TEST_F(Events, AOneShotRunsOnceAndFreesItsPlace) {
    EventSystem events;
    // Room for one event, whose number is 0.
    events.init(1);
    events.AddEventListener(0, Handler<>(&listener, &Listener::A));
    events.AddEventListenerOnes(0, Handler<>(&listener, &Listener::B));
    // A second one-shot is refused while the first still waits, and so is a handler whose
    // parameters differ from those already registered for the event.
    EXPECT_THROW(events.AddEventListenerOnes(0, Handler<>(&listener, &Listener::B)), Error);
    EXPECT_THROW(events.AddEventListener(0, Handler<int>(&listener, &Listener::B)), Error);
    events.TriggerEvent(0);
    events.TriggerEvent(0);
    // Both run in the first round, "ab", and only the lasting one in the second.
    EXPECT_EQ(listener.heard, "aba");
    EXPECT_NO_THROW(events.AddEventListenerOnes(0, Handler<>(&listener, &Listener::B)));
}

}  // namespace
}  // namespace yard
