/*
 * Brings a load of bricks in along `comePath`, passes it to the scene's pile in the discharge
 * state, and leaves along `goPath` through the same moving state. The load is made during the
 * updates, once the body is ready, and `binded` keeps that to once in a visit. The start and the
 * end add and remove the listener through which the load hears of golden bricks.
 */
#include "building/ai/AITruck.h"

#include "building/BuildingLogicWorld.h"
#include "core/events/GlobalEventDispatcher.h"

namespace yard {
namespace {

constexpr Vec3 kLoadOffset{0, 0.71f, -0.19f};
constexpr Vec3 kLoadEuler{0, 90, 0};

struct AIState_TruckDischarge : AIStateOf<AITruck> {
    // The moving state goes on to this name by default, so it needs no arguments here.
    static constexpr std::string_view Name = AIState_VisitorMove::kDischarge;
    using AIStateOf::AIStateOf;

    void OnEnter() override {
        // On top of what lies there: a part load for an empty pile would otherwise hang in the air.
        BrikePile& pile = logicWorld().brikePile();
        m_mode.m_brikePile.DoSend(pile, pile.brikeLeft());
    }

    bool OnUpdate(float deltaTime) override {
        if (!m_mode.m_brikePile.OnUpdate(deltaTime)) return false;
        // Set before the switch: on it depend the route that the moving state takes and whether
        // its arrival ends the visit or discharges again.
        m_mode.dischaged = true;
        GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_TruckDischagedOver);
        return _GoOnTo(AIState_VisitorMove::Name);
    }
};

}  // namespace

AITruck::AITruck() {
    _initAIStates<AIState_VisitorMove, AIState_TruckDischarge>(*this);
}

void AITruck::_setAIParamImp(const ComplexParamBase& param) {
    const auto& routes = param.As<Route*, Route*>();
    comePath = routes.p1;
    goPath = routes.p2;
}

void AITruck::OnAIStart() {
    GlobalEventDispatcher::instance().addEventListener(GlobalEvents::e_GoldBrike, {this, &AITruck::OnGoldBrike});
    ToState(AIState_VisitorMove::Name);
}

void AITruck::OnAIUpdate(float dt) {
    // Before the start there is no current state, and so no load. Loading precedes the base
    // update, so the load is in place before the state runs.
    if (!binded && currentState && Owner().Entity().isReady()) _Load();
    AIVisitor::OnAIUpdate(dt);
}

void AITruck::OnAIEnd() {
    GlobalEventDispatcher::instance().removeEventListener(GlobalEvents::e_GoldBrike, {this, &AITruck::OnGoldBrike});
    AIVisitor::OnAIEnd();
    binded = false;
    // The load comes off the body before it is released, so that the body holds no binding to a
    // released load.
    Owner().Entity().bindMgr().UnBind(m_brikePile);
    m_brikePile.Release();
}

void AITruck::_Load() {
    m_brikePile.m_bd = logicWorld().brikePile().m_bd;
    m_brikePile.Create(logicWorld().truckShareRatio());
    Owner().Entity().bindMgr().BindToMe(C3DCharacter::kRootMount, m_brikePile, kLoadOffset, FromEuler(kLoadEuler), 1);
    binded = true;
}

}  // namespace yard
