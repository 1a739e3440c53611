/*
 * Runs the worker's round: idle, walk to the pile, take an armful, walk to the footprint's edge,
 * rise, place the bricks one by one, fly back, land and idle again. The states pass their data
 * through the machine: `_TakeBrikes` sets `carryCnt` and `buildToIdx`, and the working state uses
 * them up. An event raises `buildingFinishFlag`, which the fetching, rising and working states
 * poll, each leaving by the way that suits a worker on the ground or in the air.
 */
#include "building/ai/AIWorker.h"

#include "building/BuildingLogicWorld.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "core/helpers/Util.h"
#include "engine/system/Random.h"
#include "gamedata/tables/GameValueGetter.h"

namespace yard {
namespace {

constexpr std::string_view kIdle = "idle";
constexpr std::string_view kGettingBrike = "GettingBrike";
constexpr std::string_view kGoToFly = "GoToFly";
constexpr std::string_view kWorking = "working";
constexpr std::string_view kGoToLanding = "GoToLanding";

/// An idle worker draws one of the pastimes; those without a clip are strolls.
constexpr int kPastimes = 6;
constexpr std::string_view kPastimeClips[] = {"idle2", "idle3"};
constexpr float kLongestPause = 5;

class WorkerState : public AIStateOf<AIWorker> {
public:
    using AIStateOf::AIStateOf;

protected:
    Building& building() const { return logicWorld().building(); }
    C3DCharacter& body() const { return Owner().Entity(); }
    void _MoveLevelTo(Vec3 dest) const { Owner().MoveTo(dest, true); }
    /// As far as the edge of the footprint, where flights begin and end.
    void _MoveToEdgeFacing(Vec3 dest) const { _MoveLevelTo(building().GetHitPoint(Owner().position(), dest)); }

    bool _IsAtAssembly() const {
        return Util::NearXZ(Owner().position(), m_mode.assemblyPos, GameValueGetter::MOVE_STOP_DISTANCE());
    }
};

struct AIState_WorkerGetOffBus : WorkerState {
    static constexpr std::string_view Name = "GetOffBus";
    using WorkerState::WorkerState;

    void OnEnter() override { _MoveLevelTo(m_mode.assemblyPos); }
    // Standing still is not enough: a worker who stopped farther from the assembly point than the
    // stop distance stays in this state.
    bool OnUpdate(float) override { return !Owner().isMoving() && _IsAtAssembly() && _GoOnTo(kIdle); }
};

struct AIState_WorkerIdle : WorkerState {
    static constexpr std::string_view Name = kIdle;
    using WorkerState::WorkerState;

    void OnEnter() override {
        // On a finished building he walks back to the assembly point; otherwise he stands where
        // the last state left him.
        logicWorld().isBuildFinish() ? Owner().MoveTo(m_mode.assemblyPos, false) : body().ToState(AnimState::e_idle);
    }

    bool OnUpdate(float deltaTime) override {
        // A walk is finished before anything else is looked at, so new bricks do not break off a
        // stroll.
        if (Owner().isMoving()) return false;
        if (building().HasWorkToDone() && logicWorld().BrikesLeft() > 0) return _GoOnTo(kGettingBrike);
        // During a delivery the workers gather at the assembly point and begin no pastime;
        // `idleTime` stands still meanwhile.
        if (logicWorld().dischaging()) {
            if (!_IsAtAssembly()) _MoveLevelTo(m_mode.assemblyPos);
        } else if ((idleTime -= deltaTime) <= 0) {
            // For a clip this is the value that `PlayAnimation` returns. For a stroll it is the
            // pause after arriving, because the count does not run while he walks.
            idleTime = _StartPastime();
        }
        return false;
    }

    float _StartPastime() {
        const int drawn = Random::Int(0, kPastimes);
        // The number drawn is also the index of the clip: 0 plays `idle2`, 1 plays `idle3`, and
        // from 2 up he strolls.
        if (drawn < std::ssize(kPastimeClips)) return body().PlayAnimation(kPastimeClips[drawn]);
        Owner().Move(m_mode.potrol(), true);
        return Random::Float(0, kLongestPause);
    }

    float idleTime = 0;
};

struct AIState_WorkerGettingBrike : WorkerState {
    static constexpr std::string_view Name = kGettingBrike;
    using WorkerState::WorkerState;

    void OnEnter() override { Owner().Move(*m_mode.getBrikePath, true); }

    bool OnUpdate(float) override {
        // He has taken nothing yet on this walk and is on the ground, so he can break it off and
        // go straight to idle.
        if (m_mode.buildingFinishFlag) return _GoOnTo(kIdle);
        return !Owner().isMoving() && _GoOnTo(_TakeBrikes() ? kGoToFly : kIdle);
    }

    bool _TakeBrikes() {
        const int armful = Saturate::ToInt(Owner().GetAttrValue(NPCAttr::attr_cubeCarry));
        // An armful of 5 with 3 bricks in the pile makes 3 available; `GetCarryBrikeCount` then
        // decides how many of these he carries.
        const int available = std::min(armful, logicWorld().BrikesLeft());
        // The idle state checked the same, but during the walk other workers may have emptied the
        // pile or used up the work.
        if (!building().HasWorkToDone() || available < 1) return false;
        m_mode.carryCnt = building().GetCarryBrikeCount(available);
        // The pile is untouched up to here, so a refusal has nothing to give back.
        if (m_mode.carryCnt < 1) return false;
        // Only the first element; the working state asks for each further one after placing a
        // brick.
        m_mode.buildToIdx = building().GetNextIdx();
        logicWorld().GetBrikes(Owner(), m_mode.carryCnt);
        body().SetAnimGrp(AnimGroup::e_take);
        return true;
    }
};

struct AIState_WorkerGoFly : WorkerState {
    static constexpr std::string_view Name = kGoToFly;
    using WorkerState::WorkerState;

    void OnEnter() override {
        const Vec3 element = building().GetBrikePos(m_mode.buildToIdx);
        // He rises above the element by a margin: with a `FLY_HIGHER` of 1.5, an element at height
        // 4 gives 5.5.
        targetY = element.y + GameValueGetter::FLY_HIGHER();
        // The state object is used again on each round. A flag left true would skip the rise on
        // the next one.
        isRising = false;
        _MoveToEdgeFacing(element);
    }

    bool OnUpdate(float) override {
        // Once the rise has begun, only the landing state switches flight and trail off again, so
        // idle is the way out just for a worker still on the ground.
        if (m_mode.buildingFinishFlag) return _GoOnTo(isRising ? kGoToLanding : kIdle);
        if (Owner().isMoving()) return false;
        // True once, on the first update that finds him standing at the edge; later updates only
        // wait for the rise to end.
        if (!std::exchange(isRising, true)) {
            body().SetFly(true);
            m_mode.trail.Play(body());
            Owner().RiseTo(targetY);
        }
        return !body().isRising() && _GoOnTo(kWorking);
    }

    float targetY = 0;
    bool isRising = false;
};

struct AIState_WorkerWorking : WorkerState {
    static constexpr std::string_view Name = kWorking;
    using WorkerState::WorkerState;

    void OnEnter() override { _FlyToElement(); }

    bool OnUpdate(float) override {
        // A finished building skips both the wait for the flight and the placing, and he goes on
        // to drop what he holds.
        if (!m_mode.buildingFinishFlag) {
            if (Owner().isMoving()) return false;
            logicWorld().DropOneBrike(Owner());
            building().AddBrike(m_mode.buildToIdx);
            // With 3 bricks he places one, has 2 left and flies to the next element; after the
            // third the count is 0 and he turns back. A building without work left ends the round
            // earlier, with bricks still in hand.
            if (--m_mode.carryCnt > 0 && building().HasWorkToDone()) {
                m_mode.buildToIdx = building().GetNextIdx();
                _FlyToElement();
                return false;
            }
        }
        // Needed even at a count of 0, because it also puts back the animation group that
        // `_TakeBrikes` changed.
        m_mode.DropAllBrikes();
        return _GoOnTo(kGoToLanding);
    }

    void _FlyToElement() { _MoveLevelTo(building().GetBrikePos(m_mode.buildToIdx)); }
};

struct AIState_WorkerGoToLanding : WorkerState {
    static constexpr std::string_view Name = kGoToLanding;
    using WorkerState::WorkerState;

    void OnEnter() override {
        // He heads for the start of the path to the pile, where his next fetch begins, and for the
        // assembly point when that path is empty.
        const Vec3 ground = m_mode.getBrikePath->empty() ? m_mode.assemblyPos : m_mode.getBrikePath->front();
        targetY = ground.y;
        isLanding = false;
        _MoveToEdgeFacing(ground);
    }

    bool OnUpdate(float) override {
        if (Owner().isMoving()) return false;
        // `RiseTo` leads down here, to the height of the ground. Flight and trail stay on until
        // the body reports the movement over.
        if (!std::exchange(isLanding, true)) Owner().RiseTo(targetY);
        if (body().isRising()) return false;
        body().SetFly(false);
        m_mode.trail.Stop(body());
        return _GoOnTo(kIdle);
    }

    float targetY = 0;
    bool isLanding = false;
};

/// Strolls about from the assembly point for good; nothing in the machine leads here, it is entered from outside.
struct AIState_WorkerCelebrating : WorkerState {
    static constexpr std::string_view Name = "celebrating";
    using WorkerState::WorkerState;

    void OnEnter() override { Owner().MoveTo(m_mode.assemblyPos, false); }

    bool OnUpdate(float deltaTime) override {
        // The order of the tests matters: `idleTime` runs down only while he stands, so it
        // measures the pause between two strolls.
        if (Owner().isMoving() || (idleTime -= deltaTime) > 0) return false;
        idleTime = Random::Float(0, kLongestPause);
        // He may have been put into this state in mid-flight, so flying ends before he strolls on
        // foot.
        body().SetFly(false);
        m_mode.trail.Stop(body());
        Owner().Move(m_mode.potrol(), true);
        return false;
    }

    float idleTime = 0;
};

}  // namespace

AIWorker::AIWorker() {
    _initAIStates<AIState_WorkerGetOffBus, AIState_WorkerIdle, AIState_WorkerGettingBrike, AIState_WorkerGoFly,
                  AIState_WorkerWorking, AIState_WorkerGoToLanding, AIState_WorkerCelebrating>(*this);
}

void AIWorker::_setAIParamImp(const ComplexParamBase& param) {
    const auto& values = param.As<Vec3, Route*, WorkerStart>();
    assemblyPos = values.p1;
    getBrikePath = values.p2;
    _initAI = values.p3;
}

void AIWorker::OnAIStart() {
    GlobalEventDispatcher::instance().addEventListener(GlobalEvents::e_FinishBuilding,
                                                       {this, &AIWorker::OnBuildingFinish});
    ToState(_initAI == WorkerStart::GetOffBus ? AIState_WorkerGetOffBus::Name : kIdle);
}

void AIWorker::OnAIEnd() {
    // The bricks, the trail and the states' `OnExit` all need the owner, so this has to run before
    // `reset` clears it.
    DropAllBrikes();
    trail.Stop(Owner().Entity());
    GlobalEventDispatcher::instance().removeEventListener(GlobalEvents::e_FinishBuilding,
                                                          {this, &AIWorker::OnBuildingFinish});
    AIMode::OnAIEnd();
}

void AIWorker::reset() {
    AIMode::reset();
    getBrikePath = nullptr;
    buildToIdx = carryCnt = 0;
    buildingFinishFlag = false;
    _potrol.clear();
}

void AIWorker::DropAllBrikes() {
    logicWorld().DropAllBrike(Owner());
    Owner().Entity().SetAnimGrp(AnimGroup::e_normal);
    buildToIdx = carryCnt = 0;
}

Route& AIWorker::potrol() {
    // Needs a shared context that is set, is a `WorkerSharedContext` and has its route; one of
    // another type makes the cast throw `std::bad_cast`.
    const Route& route = *dynamic_cast<WorkerSharedContext&>(*SharedAIContext()).workerPatrol;
    const int count = static_cast<int>(route.size());
    // Each stretch begins where the last one ended, or at 0 once that was the last point. With 6
    // points and `_lastDest` 3, a draw of 5 gives points 3 to 5, and the next stretch begins at 0.
    const int start = _lastDest < count - 1 ? _lastDest : 0;
    _lastDest = Random::Int(start, count);
    // The `+ 1` takes in the drawn point itself, and `min` holds the end within the route should
    // the draw equal `count`. The next call overwrites the returned route.
    _potrol.assign(route.begin() + start, route.begin() + std::min(_lastDest + 1, count));
    return _potrol;
}

}  // namespace yard
