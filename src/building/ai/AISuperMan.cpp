/*
 * Flies in along `comePath`, throws bricks from the pile at the building until his share is sent,
 * rises to the height of the way out and leaves along `goPath`. One flying state serves both ways,
 * and `dischaged`, set when the work ends, tells it which. The trail belongs to the machine, so
 * that the flying state, the rising state and `OnAIEnd` handle the same effect.
 */
#include "building/ai/AISuperMan.h"

#include "building/BuildingLogicWorld.h"
#include "building/site/BrikeSender.h"
#include "core/helpers/Saturate.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"

namespace yard {
namespace {

constexpr std::string_view kWorking = "SuperManWorking";
constexpr std::string_view kRising = "SuperManRising";
constexpr float kThrowInterval = 0.1f;

struct AIState_SuperManFly : AIState_VisitorMove {
    static constexpr std::string_view Name = "SuperManFly";

    explicit AIState_SuperManFly(AISuperMan& mode) : AIState_VisitorMove(mode, kWorking, false), m_trail(mode.trail) {}

    bool OnUpdate(float deltaTime) override {
        // Tried again on each update, because the trail stays off while the model has not arrived.
        if (!m_trail.IsOn()) m_trail.Play(Owner().Entity());
        return AIState_VisitorMove::OnUpdate(deltaTime);
    }

    void OnExit() override { m_trail.Stop(Owner().Entity()); }

    FlightTrail& m_trail;
};

struct AIState_SuperManWorking : AIStateOf<AISuperMan> {
    static constexpr std::string_view Name = kWorking;
    using AIStateOf::AIStateOf;

    void OnEnter() override {
        Owner().Entity().ToState(AnimState::e_working);
        Owner().Entity().TurnTo(m_mode.angle, false);
        const auto elements = static_cast<float>(logicWorld().building().totalElem());
        // The attribute is a fraction of the whole building here, not a number of bricks: 0.25 of
        // 200 elements makes 50 throws.
        sendCount = Saturate::ToInt(Owner().GetAttrValue(NPCAttr::attr_cubeCarry) * elements);
    }

    bool OnUpdate(float deltaTime) override {
        // Runs on while the pile is empty, so that a throw can follow at once when bricks arrive.
        _holdTime -= deltaTime;
        if (logicWorld().BrikesLeft() <= 0) {
            Owner().Entity().ToState(AnimState::e_idle);
        } else if (_holdTime <= 0) {
            if (_HasMoreToThrow()) _Throw(logicWorld().building());
            // A game speed of 2 halves the pause to 0.05 seconds. An update makes one throw at
            // most, however long its `deltaTime`.
            _holdTime = kThrowInterval / GameValueGetter::BUILDING_GAME_SPEED();
        }
        // He leaves only when the sender's update returns true and nothing remains to throw. With
        // throws left and work on the building, an empty pile makes him wait here.
        if (!m_brikeSender.OnUpdate(deltaTime) || _HasMoreToThrow()) return false;
        // Has to be set before he flies again, since the flying state picks its route by it on
        // entry.
        m_mode.dischaged = true;
        return _GoOnTo(kRising);
    }

    void OnExit() override { m_brikeSender.Reset(); }

    // The share can end early: a building without work left stops the throws whatever `sendCount`
    // says.
    bool _HasMoreToThrow() const { return sendCount > 0 && logicWorld().building().HasWorkToDone(); }

    void _Throw(Building& building) {
        C3DCharacter& body = Owner().Entity();
        body.ToState(AnimState::e_working);
        logicWorld().brikePile().DeleteOneBrike();
        // Asked for once for each throw; the prefab, the target position and the sender all have
        // to use this same index.
        const int sendIdx = building.GetNextIdx();
        const BuildingData& model = *building.m_buildingData;
        m_brikeSender.DoSend(BuildingDataUtil::GetElemPrefab(model, model.elemList[sendIdx]),
                             body.TransformPoint(Owner().config().offset), building.GetBrikePos(sendIdx), sendIdx,
                             &building);
        --sendCount;
    }

    BrikeSender m_brikeSender;
    int sendCount = 0;
    float _holdTime = 0;
};

struct AIState_SuperManRising : AIStateOf<AISuperMan> {
    static constexpr std::string_view Name = kRising;
    using AIStateOf::AIStateOf;

    void OnEnter() override {
        Owner().Entity().PlayAnimation("fly");
        // `front()` needs a route with points; with an empty one he does not rise.
        if (!m_mode.goPath->empty()) Owner().RiseTo(m_mode.goPath->front().y);
        // Leaving the flying state stopped the trail, so it is started anew and then runs on into
        // the flight out.
        m_mode.trail.Play(Owner().Entity());
    }

    bool OnUpdate(float) override { return !Owner().Entity().isRising() && _GoOnTo(AIState_SuperManFly::Name); }
};

}  // namespace

AISuperMan::AISuperMan() {
    _initAIStates<AIState_SuperManFly, AIState_SuperManWorking, AIState_SuperManRising>(*this);
}

void AISuperMan::OnAIStart() {
    ToState(AIState_SuperManFly::Name);
}

void AISuperMan::OnAIEnd() {
    // The base comes first, so that the current state's `OnExit` runs. The stop after it covers
    // the rising state, which has no `OnExit` of its own.
    AIVisitor::OnAIEnd();
    trail.Stop(Owner().Entity());
}

void AISuperMan::_setAIParamImp(const ComplexParamBase& param) {
    const auto& values = param.As<Route*, Route*, float>();
    comePath = values.p1;
    goPath = values.p2;
    angle = values.p3;
}

}  // namespace yard
