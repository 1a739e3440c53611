/*
 * Counts rounds until a plane lands on a piece, then turns a tap on it into strikes on the two
 * lowest pieces. RefreshPlane places the plane, and TouchEnd hands a tap to the hammer, a pop-up
 * or TriggerPlane. TriggerPlane aims at both targets and, a second later, sends the mini planes at
 * once on stage one or after an earned video elsewhere. IsTouchPlane is true while a launch is
 * under way and blocks a new plane and a second launch. The cell of a placed plane is kept in
 * HexGameDataMgr, from which CreateRecordPlane puts it back.
 */
#include "games/hex/tools/PlaneCtr.h"

#include "core/io/StoredCheck.h"
#include "engine/animation/Tween.h"
#include "engine/system/Random.h"
#include "gamedata/GameDataMgr.h"
#include "games/hex/CameraMgr.h"
#include "games/hex/ConstData.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/HexGameEventMgr.h"
#include "games/hex/HexTimer.h"
#include "games/hex/board/ChessBoardMgr.h"
#include "games/hex/effects/HexGfxMgr.h"
#include "games/hex/tools/HammerCtr.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "platform/device/VirbrateHandler.h"
#include "shell/AudioMgr.h"
#include "shell/effects/FlyToTarget.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

/// So many that the first tight spot in a scene always gets its plane.
constexpr int kNearDeathHeadStart = 100;
/// A stored cell below it is no plane at all.
constexpr int kLowestPlaneCell = 2;
// For this long after the guide is answered, a tap on the plane still launches nothing.
constexpr float kGuideGraceSeconds = 2;
constexpr float kLaunchSeconds = 1;
constexpr float kLaunchScale = 3;
constexpr float kHitEffectSeconds = 4;
constexpr float kCrumbleSeconds = 0.5f;

// On this stage a launch needs neither the pop-up nor a video.
bool IsFreeStage() {
    return HexGameDataMgr::instance().GameLevel() == 1;
}

void Hit(Chess& chess, bool springsTheRest) {
    HexGfxMgr::instance().PlayTinted(ConstData::PlaneBlockEft, chess.Object().Position(), chess.LvIndex,
                                     kHitEffectSeconds);
    CameraMgr::instance().Shake();
    if (springsTheRest) ChessBoardMgr::instance().SpringChess();
    // Clean comes half a second after the hit, so the effect is already playing when the piece
    // goes. The timer gets the piece as its owner, since the callback holds it by bare reference.
    HexTimer::New(chess, kCrumbleSeconds, [&chess] { chess.Clean(); });
    if (GameDataMgr::instance().CanVirbrate()) VirbrateHandler::ShortVirbrate();
}

}  // namespace

void PlaneCtr::Init() {
    Plane = Object().Find("Plane");
    Plane->SetActive(false);
    miniPlaneOne = Object().Find("miniPlaneOne")->Get<FlyToTarget>();
    miniPlaneTwo = Object().Find("miniPlaneTwo")->Get<FlyToTarget>();
    miniPlaneSingle = Object().Find("miniPlaneSingle")->Get<FlyToTarget>();
    // Only Init gives this head start; Stop leaves both round counts as they are. Stop comes last
    // because it works on the plane and the mini planes found above.
    nearDeathRoundNum = kNearDeathHeadStart;
    Stop();
}

void PlaneCtr::Stop() {
    m_launch.EndAll();
    Tweens::KillAll(*Plane);
    for (const Ref<FlyToTarget>& miniPlane : {miniPlaneOne, miniPlaneTwo, miniPlaneSingle}) {
        miniPlane->Stop();
        miniPlane->Object().SetActive(false);
    }
    IsTouchPlane = false;
    // Read afresh, so a guide that has not been answered is still due after a stop, and until then
    // taps launch nothing.
    m_isFirstTriigerPlane = HexGameDataMgr::instance().IsFirstrTriggerPlane();
    RefreshTriggerPlaneNum();
}

void PlaneCtr::RefreshTriggerPlaneNum() {
    const HexGameDataMgr& data = HexGameDataMgr::instance();
    maxCombinePlaneCount = data.IsFirstrTriggerPlane() ? data.FirstTriggerPlaneNum : data.TriggerPlaneNum;
}

const SceneObject* PlaneCtr::WaitingPlane() const {
    return Plane->IsActiveInScene() && !IsTouchPlane ? Plane.Get() : nullptr;
}

void PlaneCtr::CreateRecordPlane() {
    const HexGameDataMgr& data = HexGameDataMgr::instance();
    const int cell = data.PlanePlacedChessId();
    const StandingChess chess = ChessBoardMgr::instance().GetChess(cell);
    if (!chess && cell >= kLowestPlaneCell) {
        data.PlaneCellCheck().Reject(
            fmt::format("the stored plane stands on cell {}, which holds no piece; it is left out", cell));
    }
    if (chess && !Plane->IsActive()) CreatePlane(*chess, false);
}

// Rounds count only while no plane is up or launching, and only if they had a merge. With a limit
// of 3, the third such round brings a normal plane and returns before the crowding test. Otherwise
// a near-death plane comes when few enough cells are empty and its own count has reached
// DeadPlaneCD; that test runs in rounds without a merge too.
void PlaneCtr::RefreshPlane(StandingChess planeChess, bool isCombine) {
    if (Plane->IsActive() || IsTouchPlane || !planeChess) return;
    if (isCombine) {
        ++nearDeathRoundNum;
        if (++currentReadyPlaneNum >= maxCombinePlaneCount) return CreatePlane(*planeChess, false);
    }
    const HexGameDataMgr& data = HexGameDataMgr::instance();
    const bool isTight = ChessBoardMgr::instance().EmptyCellCount() <= data.LastChessTriggerPlane;
    if (isTight && nearDeathRoundNum >= data.DeadPlaneCD) CreatePlane(*planeChess, true);
}

void PlaneCtr::CreatePlane(Chess& planeChess, bool isNearDeath) {
    // Must be set first, as it decides which of the two counts the next line zeroes. A normal
    // plane thus leaves the near-death count standing, and the reverse.
    isDeadPlane = isNearDeath;
    _RoundsTowardsShownKind() = 0;
    targetChess = planeChess;
    // Over the cell, not the piece, which may be in the air after a blast.
    Plane->SetPosition(ChessBoardMgr::instance().GetChessContainer(planeChess.Id)->Object().Position());
    Plane->SetActive(true);
    AudioMgr::instance().PlayGameAudio(AudioAssetName::Fly);
    HexGameDataMgr::instance().setPlanePlacedChessId(planeChess.Id);
    if (HexGameDataMgr::instance().IsFirstrTriggerPlane()) _ShowGuide();
}

void PlaneCtr::_ShowGuide() {
    HexGameEventMgr& bus = HexGameEventMgr::instance();
    WindowMgr::instance().OpenUI(WindowAssetName::HexGuideUI);
    bus.FireEvent(HexGameEventType::HexGuide_Plane, {Plane->Position()});
    bus.SetMsgCallback(HexGameEventType::HexGuide_Plane, [this](bool launches) {
        // Cleared before the refresh, which reads this flag to choose between FirstTriggerPlaneNum
        // and TriggerPlaneNum.
        HexGameDataMgr::instance().setIsFirstrTriggerPlane(false);
        RefreshTriggerPlaneNum();
        HexTimer::New(*this, kGuideGraceSeconds, [this] { m_isFirstTriigerPlane = false; });
        if (launches) TriggerPlane();
    });
}

void PlaneCtr::CheckPlaneState(int id) {
    // The plane is tested first, since targetChess is set only once a plane has been placed.
    if (Plane->IsActive() && targetChess->Id == id) CleanPlane();
}

void PlaneCtr::CleanPlane() {
    Tweens::KillAll(*Plane);
    // A tap's launch leaves the plane at three times its size, and the next one must start at 1.
    Plane->SetLocalScale(1);
    Plane->SetActive(false);
    HexGameDataMgr::instance().setPlanePlacedChessId(HexGameDataMgr::kNone);
    _RoundsTowardsShownKind() = 0;
}

// The order of the tests matters. With hammer mode on, a tap strikes the carrying piece and
// launches nothing. Then the first plane waits for its guide. Past stage one the pop-up opens
// until IsFirstShowPlanePop is cleared, and whenever CanPlayAd is false; otherwise the plane
// swells and launches directly.
void PlaneCtr::TouchEnd(Vec2 pos) {
    if (!WaitingPlane() || !IsTap(_startPos, pos)) return;
    if (HammerCtr::instance().CanUserHammer()) return HammerCtr::instance().Strike(targetChess.Get());
    if (m_isFirstTriigerPlane) return;
    const bool asksFirst = !GameDataMgr::instance().CanPlayAd() || HexGameDataMgr::instance().IsFirstShowPlanePop();
    if (asksFirst && !IsFreeStage()) {
        WindowMgr::instance().OpenUI(WindowAssetName::HexPlaneAdPopUI);
    } else {
        _ScalePlane(kLaunchScale);
        TriggerPlane();
    }
}

void PlaneCtr::_ScalePlane(float scale) {
    Tweens::KillAll(*Plane);
    Tweens::Scale(*Plane, Vec3(scale), kLaunchSeconds).SetEase(Ease::InOutBack);
}

void PlaneCtr::TriggerPlane() {
    // A tap, the guide and the pop-up can all lead here; the exchange lets just the first call
    // through until the launch is over.
    if (std::exchange(IsTouchPlane, true)) return;
    const auto [lowest, nextLowest] = ChessBoardMgr::instance().GetMiniLvChess();
    // Aimed now and not at take-off, so the marks keep the hammer off both pieces while the launch
    // and the video run.
    chessOne = _Aim(lowest);
    chesstwo = _Aim(nextLowest);
    HexTimer::New(*this, kLaunchSeconds, [this] {
        if (IsFreeStage()) {
            TriggerMiniPlane();
            IsTouchPlane = false;
        } else {
            IronSourceSDKMgr::instance().ShowRewardVideo(IronSourceSDKMgr::RewardVideo_HexFly, m_launch,
                                                         [this](bool isEarned) { _OnVideoAnswer(isEarned); });
        }
    });
}

void PlaneCtr::_OnVideoAnswer(bool isEarned) {
    if (isEarned) {
        TriggerMiniPlane();
    } else {
        // Without a reward nothing is struck: the plane shrinks back, and both pieces lose their
        // marks, so the hammer can take them again.
        _ScalePlane(1);
        _Spare(chessOne);
        _Spare(chesstwo);
    }
    // The lock outlasts the answer by a second, the time the plane needs to shrink back before it
    // can be tapped again.
    HexTimer::New(*this, kLaunchSeconds, [this] { IsTouchPlane = false; });
}

// No piece gives an empty Target, which TiggerPlane later turns away. Otherwise the effect plays
// until it is stopped, so an aim has to end in _Spare or in a hit.
PlaneCtr::Target PlaneCtr::_Aim(Chess* chess) {
    if (!chess) return {};
    chess->IsReleaseReady = chess->isTargeted = true;
    const Vec3 position = chess->Object().Position();
    return {chess, HexGfxMgr::instance().PlayEffect(ConstData::PlaneAimEft, position, HexGfxMgr::kUntilStopped)};
}

void PlaneCtr::_Spare(const Target& target) {
    if (target.chess) target.chess->IsReleaseReady = target.chess->isTargeted = false;
    HexGfxMgr::instance().StopEffect(ConstData::PlaneAimEft, target.aimEffect);
}

void PlaneCtr::TriggerMiniPlane() {
    const Vec3 start = Plane->Position();
    miniPlaneOne->Object().SetPosition(start);
    // Only this one springs the other pieces, so a launch does it at most once.
    TiggerPlane(chessOne, *miniPlaneOne, true);
    // The start and the target are copies: within the 0.5 to 1 second of delay the plane may be
    // placed elsewhere and chesstwo aimed anew.
    HexTimer::New(*this, Random::Float(0.5f, 1), [this, start, target = chesstwo] {
        miniPlaneTwo->Object().SetPosition(start);
        TiggerPlane(target, *miniPlaneTwo, false);
    });
    HexGameDataMgr& data = HexGameDataMgr::instance();
    data.setHexFlyUseCount(data.HexFlyUseCount() + 1);
    BISDKMgr::instance().TraceEvent(BIEventType::HexFly, {isDeadPlane ? "AlmostDead" : "Normal"});
    CleanPlane();
}

void PlaneCtr::TriggerSinglePlane(int comboLv, StandingChess placedChess) {
    const HexGameDataMgr& data = HexGameDataMgr::instance();
    const ChessBoardMgr& board = ChessBoardMgr::instance();
    const int occupied = ChessBoardMgr::kCellCount - board.EmptyCellCount();
    if (miniPlaneSingle->Object().IsActive() || !placedChess) return;
    // These tests come before _Aim, which would mark a piece and start an effect with no flight to
    // end them. If TriggerSinglePlaneComNum were 5, a chain of 4 would stop here however full the
    // board is.
    if (comboLv < data.TriggerSinglePlaneComNum || occupied < data.TriggerSinglePlaneChessNum) return;
    miniPlaneSingle->Object().SetPosition(placedChess->Object().Position());
    TiggerPlane(_Aim(board.GetMiniLvChess().front()), *miniPlaneSingle, false);
}

void PlaneCtr::TiggerPlane(const Target& target, FlyToTarget& miniPlane, bool isFirstSpring) {
    // A plane still in the air keeps its own target: turned round, it would leave that one hanging for good.
    if (!target.chess || miniPlane.Object().IsActive()) return _Spare(target);
    Chess& chess = *target.chess;
    // Runs at take-off, well ahead of Clean, which waits for the arrival and another half second.
    ChessBoardMgr::instance().RemoveStruckChess(chess);
    miniPlane.Object().SetActive(true);
    miniPlane.Fly(chess.Object(), [&chess, &miniPlane, aimEffect = target.aimEffect, isFirstSpring] {
        Hit(chess, isFirstSpring);
        miniPlane.Object().SetActive(false);
        HexGfxMgr::instance().StopEffect(ConstData::PlaneAimEft, aimEffect);
    });
}

}  // namespace yard
