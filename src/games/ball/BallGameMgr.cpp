#include "games/ball/BallGameMgr.h"

#include <algorithm>
#include <cmath>

#include "core/events/GameEventMgr.h"
#include "core/helpers/StringEx.h"
#include "core/io/StoredCheck.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "gamedata/tables/Configs.h"
#include "games/ball/Ball2048LineCheck.h"
#include "games/ball/BallContainerCtrller.h"
#include "games/ball/BallEffectMgr.h"
#include "games/ball/DropBallCtrller.h"
#include "games/ball/PlaneCtr2048.h"
#include "games/ball/balls/AutoMergeBall.h"
#include "games/ball/balls/BallPooMgr.h"
#include "games/ball/balls/BallSpawner.h"
#include "games/ball/data/BallGlobalConfigMgr.h"
#include "games/ball/ui/BallUI.h"
#include "meta/results/GameClearUI.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "platform/device/VirbrateHandler.h"
#include "shell/AudioMgr.h"
#include "shell/Game2048MenuUI.h"
#include "shell/widgets/TipUIMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

/// The revive's effects go round the first few combos.
constexpr int kReviveCombos = 3;
/// A refused ball shakes its head; only its picture moves, so that its fall stays the same.
constexpr Shake kRefusalShake{.seconds = 0.35f, .strength = 14, .vibrato = 14, .randomness = 20};
/// Releases that follow one another quickly get one tip.
constexpr float kRefusalTipSeconds = 2;
/// How far above the tube's floor the tip about room stands at the least, in interface units.
constexpr float kRoomTipClearance = 40;

BallContainer& Tube() {
    return BallContainerCtrller::instance().curBallContainer();
}

SceneObject& SpawnRoot() {
    return Tube().m_spawnBallRoot->Object();
}

void Discard(Ball& ball) {
    ball.SetBallState(BallState::None);
    BallPooMgr::instance().AddToPool(ball);
}

void OpenGameOver() {
    WindowMgr::instance().OpenUI(WindowAssetName::BallGameOverUI);
}

int ComboAfter(const Ball& stayed) {
    const bool isInTime = Time::Now() - stayed.m_comboTime <= BallGlobalConfigMgr::instance().m_comboCDTime;
    return isInTime ? stayed.m_combo + 1 : 1;
}

}  // namespace

void BallGameMgr::OnWake() {
    InstanceGetter<BallGameMgr>::setInstance(this);
    GameEventMgr& events = GameEventMgr::instance();
    events.AttachEvent(GameEventType::DragUpBall, {this, &BallGameMgr::OnDragUpBall});
    events.AttachEvent(GameEventType::MergerBall, {this, &BallGameMgr::OnMergerBall});
    events.AttachEvent(GameEventType::BallLevelUp, {this, &BallGameMgr::OnBallGameLevelUp});
    events.AttachEvent(GameEventType::UseNewSkin, {this, &BallGameMgr::UseNewSkin});
}

void BallGameMgr::OnFirstFrame() {
    BallSpawner::instance().Init();
    InitGame();
}

// The tip about room speaks of the board, which a window or the run's end takes away.
void BallGameMgr::OnFrame() {
    if (m_mayShowRoomTip && !_IsInFront()) {
        TipUIMgr::instance().Withdraw(BallGlobalConfigMgr::NoRoomTip);
        m_mayShowRoomTip = false;
    }
    _SaveBoardOnceStill();
}

// The board is written at every change, where its balls were then: a dropped ball still falling, a merged one where
// the pair met. Written again where they settle, and as they creep on, a kill brings back the board that was seen, not
// one that falls anew.
void BallGameMgr::_SaveBoardOnceStill() {
    constexpr float kRestSpeed = 0.05f;
    /// More than the record's rounding, less than a ball creeping on for a second moves.
    constexpr float kDrift = 0.005f;
    // The balls that the board's record holds; nothing is built while they lie where they were written.
    const auto isOnBoard = [](const Ref<Ball>& ball) { return ball && ball->balldata(); };
    std::size_t index = 0;
    bool hasMoved = false;
    for (const Ref<Ball>& ball : BallGamDataMgr::instance().listBalls()) {
        if (!isOnBoard(ball)) continue;
        if (ball->mergingFlag() || glm::length(ball->ballRigidbody2D().Velocity()) >= kRestSpeed) return;
        const Vec2 place(ball->Object().LocalPosition());
        hasMoved = hasMoved || index >= m_writtenPlaces.size() || glm::distance(place, m_writtenPlaces[index]) > kDrift;
        ++index;
    }
    if ((!hasMoved && index == m_writtenPlaces.size()) || !SaveRestingBoard()) return;
    m_writtenPlaces.clear();
    for (const Ref<Ball>& ball : BallGamDataMgr::instance().listBalls()) {
        if (isOnBoard(ball)) m_writtenPlaces.emplace_back(ball->Object().LocalPosition());
    }
}

void BallGameMgr::InitGame() {
    BallContainerCtrller::instance().Init();
    WindowMgr::instance().OpenUI(WindowAssetName::BallUI);
    WindowMgr::instance().OpenUI(WindowAssetName::GuideUI);
    m_isGameOver = false;
    if (BallSave().ballRecord().m_listBalls.empty()) {
        // A board that was lost took its plane with it.
        BallSave().setHasPlane(false);
        BallGamDataMgr::instance().ClearBalls();
        // An empty tube still had its waiting ball, perhaps a special one that the player paid for.
        BallGamDataMgr::instance().HasGameRecord() ? _SpawnStoredWaitingBall() : SpawnNewBall();
    } else {
        InitGameBalls();
    }
    BISDKMgr::instance().TraceEvent(BIEventType::StageStart);
}

void BallGameMgr::InitGameBalls() {
    m_restore.Cancel();
    m_restore = StartRoutine(_InitGameBalls(BallSave().ballRecord()));
}

Routine BallGameMgr::_InitGameBalls(BallRecord record) {
    m_planeCtr->Reset();
    _EmptyTube();
    BallPooMgr::instance().Clear();
    BallGamDataMgr::instance().ClearBalls();
    co_yield NextPhysicsStep();
    co_yield EndOfFrame();

    Ref<Ball> planeBall;
    for (const BallGameRecordData& entry : record.m_listBalls) {
        Ball* ball = _RestoreBall(entry);
        if (ball && entry.hasPlane == 1) planeBall = ball;
    }
    // Before the first step, in which its ball may already merge.
    if (BallSave().hasPlane()) m_planeCtr->SpawnPlane(planeBall.Get(), BallSave().lastPlaneType());
    co_yield NextPhysicsStep();
    _SpawnStoredWaitingBall();
}

void BallGameMgr::_SpawnStoredWaitingBall() {
    BallSpawner& spawner = BallSpawner::instance();
    const int stored = BallSave().nextBallId();
    const bool canMake = spawner.CanMake(stored);
    if (!canMake) {
        StoredCheck::OfPref(BallGameData::kNextBallIdKey)
            .Reject(fmt::format("the stored waiting ball of number {} cannot be made; a new one is chosen", stored));
    }
    SpawnNewBall(canMake ? stored : spawner.ChooseBallId());
}

Ball* BallGameMgr::_RestoreBall(const BallGameRecordData& entry) const {
    const std::optional<float> x = StringEx::ParseFloat(entry.x);
    const std::optional<float> y = StringEx::ParseFloat(entry.y);
    if (!x || !y || !BallSpawner::instance().CanMake(entry.id) || BallSpawner::IsSpecialBall(entry.id)) return nullptr;

    // A board written during a transition lies one tube too high.
    const Vec3 place{*x, std::fmod(*y, BallContainerCtrller::instance().cameraAnimDistance()), 0};
    const float height = Tube().m_ballRoot->LocalToWorld(place).y;
    const bool isInTube = std::abs(*x) < DropBallCtrller::m_width && height < SpawnRoot().Position().y &&
                          height > Tube().m_lockBallRoot->Position().y;
    Ball* ball = isInTube ? BallSpawner::instance().SpawnPlayerBall(entry.id, place, entry.model) : nullptr;
    if (ball) ball->SetBallState(BallState::PlayerBall);
    return ball;
}

Routine BallGameMgr::_UseNewSkin() {
    // The board is rebuilt from the save, which holds no ball in flight.
    while (m_isGamePause || m_isGameOver || m_restore.IsPending()) co_yield NextFrame();
    SaveRestingBoard();
    BallSpawner::instance().UseNewSkin();
    BallContainerCtrller::instance().UseNewSkin();
    InitGameBalls();
}

bool BallGameMgr::CanTakeSpecialBall() const {
    const Ball* atDropPoint = SpawnRoot().GetInChildren<Ball>();
    return !m_isGamePause && !m_isGameOver && !m_restore.IsPending() && !(atDropPoint && atDropPoint->IsSpecial());
}

void BallGameMgr::SpawnNewBall() {
    if (m_curBall || m_isGamePause) return;
    Tube().m_spawnBallRoot->InitPos();
    _SetWaitingBall(BallSpawner::instance().SpawnNewBall());
}

void BallGameMgr::SpawnNewBall(int ballId) {
    if (m_isGamePause) return;
    _RemoveWaitingBall();
    _SetWaitingBall(BallSpawner::instance().SpawnNewBall(ballId));
}

void BallGameMgr::_SetWaitingBall(Ball* ball) {
    m_curBall = ball;
    if (!ball) {
        m_isGameOver = true;
        return OpenGameOver();
    }
    Tube().m_spawnBallRoot->KeepInside();
    ball->SetBallState(BallState::SpawnedNewBall);
    _CheckContinue();
    if (!BallSave().hasPlane()) m_lineCheck->CheckGameWarning([this](bool isFull) { m_isWarning = isFull; });
}

/// Also removes an auto-merge ball that is at work, and the ball that is yet to come.
void BallGameMgr::_RemoveWaitingBall() {
    m_spawnCall.Cancel();
    for (Ball* ball : SpawnRoot().GetAllInChildren<Ball>()) Discard(*ball);
    m_curBall = nullptr;
    for (const Ref<Ball>& ball : BallContainerCtrller::instance().BallsInTube()) ball->DropAutoMergeEffect();
}

/// Leaves the stored board and the plane's counters as they are, provided that the plane was parked first.
void BallGameMgr::_EmptyTube() {
    _RemoveWaitingBall();
    for (const Ref<Ball>& ball : BallContainerCtrller::instance().BallsInTube()) {
        ball->Init();
        ball->Object().SetActive(false);
        BallPooMgr::instance().AddToPool(*ball);
    }
}

void BallGameMgr::_CheckContinue() {
    m_lineCheck->CheckGameContinue([this, asked = m_curBall](bool canContinue) {
        if (!canContinue && m_curBall && m_curBall == asked && !m_isGameOver) OnBallGameFailed();
    });
}

void BallGameMgr::OnDragUpBall() {
    if (!m_curBall || m_isGameOver || m_isGamePause) return;
    if (m_curBall->id() == BallGlobalConfigMgr::m_autoMergeBallId) return;
    if (!m_lineCheck->CanDropBall()) return _RefuseDrop();

    const BallGlobalConfigMgr& config = BallGlobalConfigMgr::instance();
    Ball& ball = *std::exchange(m_curBall, nullptr);
    ball.Object().SetParent(Tube().m_ballRoot.Get());
    ball.SetBallState(BallState::PlayerBall);
    ball.AddForce({0, -config.m_fallDownForce});
    m_spawnCall = Delay(config.m_spawnBallCDTime, [this] { SpawnNewBall(); });
}

/// A refused ball says so, so that a crowded row never looks like a game that stopped.
void BallGameMgr::_RefuseDrop() {
    // The last gap may have closed since the ball came, which would leave the player with no move and no ending.
    _CheckContinue();
    Tweens::ShakeRotation(m_curBall->meshRender().Object(), kRefusalShake);
    if (Time::RealNow() - m_lastRefusalTip < kRefusalTipSeconds || !_IsInFront()) return;
    m_lastRefusalTip = Time::RealNow();
    m_mayShowRoomTip = true;
    // Over the tube it speaks of, which a very tall screen shows smaller and higher up.
    const float floor = Camera::Main()->WorldToScreen(Tube().m_ballRoot->Position()).y;
    const float clearance =
        kRoomTipClearance * dynamic_cast<const BallUI&>(*WindowMgr::instance().OpenWindows().back()).PixelsPerUnit();
    TipUIMgr::instance().SetTipText(BallGlobalConfigMgr::NoRoomTip, floor + clearance);
}

/// The board is in front while the screen is the top window and its side menu is not out over it.
bool BallGameMgr::_IsInFront() const {
    const std::vector<BaseWindow*> windows = WindowMgr::instance().OpenWindows();
    if (m_isGameOver || m_isGamePause || windows.empty()) return false;
    const auto* screen = dynamic_cast<const BallUI*>(windows.back());
    return screen && !(screen->m_menuUI && screen->m_menuUI->IsOpen());
}

void BallGameMgr::OnMergerBall(const Args& param) {
    const Ref<Ball>* stayed = param.Find<Ref<Ball>>(0);
    if (!stayed || !*stayed || !(*stayed)->balldata()) return;
    const int id = (*stayed)->id() + 1;
    Ball* ball = BallSpawner::instance().SpawnPlayerBall(id, (*stayed)->Object().LocalPosition());
    if (!ball) return Log::Error("spawn new ball failded with ball id {}", id);

    BallGamDataMgr& data = BallGamDataMgr::instance();
    ball->m_combo = ComboAfter(**stayed);
    data.OnMergeBall(id, ball->m_combo);
    BallEffectMgr::instance().PlayMergeBallEffect(ball->Object().Position(), ball->m_combo, id);
    AudioMgr::instance().PlayComboSound(ball->m_combo);
    if (id == data.unlockBallId() && !m_isGamePause) {
        _ReachTarget(*ball);
    } else {
        ball->SetBallState(BallState::SpawnedPlayerBall);
        if (ball->m_combo == 1 && data.UpdateNormalPlaneData()) m_planeCtr->SpawnPlane(ball, PlaneType2048::Normal);
    }
    VirbrateHandler::MidVirbrate();
}

/// Ends the stage: `ball` flies into the lock ball while play is paused.
void BallGameMgr::_ReachTarget(Ball& ball) {
    m_isGamePause = true;
    GameEventMgr::instance().FireEvent(GameEventType::UpdateBallUI);
    // An auto-merge at work is left to finish.
    if (m_curBall) _RemoveWaitingBall();
    m_spawnCall.Cancel();
    ball.SetBallState(BallState::MovingToLockBall);
    BallGamDataMgr::instance().OnLockBall();
}

void BallGameMgr::OnSpawnWarningPlane(Ball& ball) {
    if (BallGamDataMgr::instance().UpdateWarningPlaneData()) m_planeCtr->SpawnPlane(&ball, PlaneType2048::Warning);
}

void BallGameMgr::ResumeGame() {
    m_isGamePause = false;
    GameEventMgr::instance().FireEvent(GameEventType::UpdateBallUI);
    GameEventMgr::instance().FireEvent(GameEventType::UpdateTapBuildingGuide);
    // The fall itself may have made the new stage's target.
    for (const Ref<Ball>& ball : BallContainerCtrller::instance().BallsInTube()) {
        if (ball->id() == BallGamDataMgr::instance().unlockBallId() && !ball->mergingFlag()) return _ReachTarget(*ball);
    }
    SpawnNewBall();
}

void BallGameMgr::OnBallGameLevelUp() {
    WindowMgr::instance().OpenUI(WindowAssetName::BallGameLevelUpUI);
}

void BallGameMgr::OnBallGameFailed() {
    BISDKMgr::instance().TraceEvent(BIEventType::StageFail);
    m_isGameOver = true;
    auto* offer = WindowMgr::instance().OpenUI<GameClearUI>(WindowAssetName::ClearBallUI);
    if (!offer) return OpenGameOver();
    offer->SetCallback([this](bool isAccepted) { ClearBallCallback(isAccepted); });
}

void BallGameMgr::ClearBallCallback(bool isAccepted) {
    if (isAccepted) {
        IronSourceSDKMgr::instance().ShowRewardVideo(IronSourceSDKMgr::RewardVideo_Clrear, *this,
                                                     [this](bool isEarned) {
                                                         // An early close is answered a second later, when the player
                                                         // may have started a new run.
                                                         if (m_isGameOver) isEarned ? ClearAllBalls() : OpenGameOver();
                                                     });
    } else {
        OpenGameOver();
    }
    BISDKMgr::instance().TraceEvent(BIEventType::Clear, {isAccepted});
}

Routine BallGameMgr::_ClearAllBalls() {
    const SpawnbalrangeConfig* range = SpawnbalrangeConfigManager::instance().GetConfig(BallSave().difficulty());
    const std::vector<Ref<Ball>> balls = BallContainerCtrller::instance().BallsInTube();
    int cleared = 0;
    for (const ChosenBall& chosen : std::vector<ChosenBall>(balls.begin(), balls.end())) {
        Ball* ball = chosen.Get();
        if (!range || !ball || ball->id() < range->min_id || ball->id() > range->max_id) continue;
        ball->m_combo = cleared++ % kReviveCombos + 1;
        ball->SetBallState(BallState::ClearBall);
        co_yield Seconds(BallGlobalConfigMgr::instance().m_clearBallStepTime);
    }
    m_isGameOver = false;
}

void BallGameMgr::ReplayGame(bool isBackHome) {
    m_isGameOver = m_isWarning = false;
    // A transition under way runs to its end, and brings the first ball itself.
    m_isGamePause = BallContainerCtrller::instance().IsInTransition();
    m_restore.Cancel();
    m_revive.Cancel();
    m_planeCtr->Reset();
    _EmptyTube();
    BallGamDataMgr::instance().EndRunAndBeginTheNext();
    Tube().InitLockBall();
    if (isBackHome || m_isGamePause) return;
    SpawnNewBall();
    BISDKMgr::instance().TraceEvent(BIEventType::StageStart);
}

void BallGameMgr::UseAutoMerge() {
    auto* magnet = dynamic_cast<AutoMergeBall*>(m_curBall.Get());
    if (!magnet) return;
    if (const BallGamDataMgr::Pairs pairs = BallGamDataMgr::instance().GetAutoMergeDicBalls(); !pairs.empty()) {
        magnet->SetTargetBalls(pairs);
        m_curBall = nullptr;
    } else {
        _RemoveWaitingBall();
        SpawnNewBall();
    }
}

Vec3 BallGameMgr::GetLeftGameItemPos() const {
    const Vec3 dropPoint = SpawnRoot().Position();
    if (!m_leftGameItemPos) return dropPoint;
    const Camera& camera = *Camera::Main();
    return {Vec2(camera.ScreenToWorld({m_leftGameItemPos->ScreenCenter(), -camera.Object().Position().z})),
            dropPoint.z};
}

bool BallGameMgr::SaveRestingBoard() const {
    const bool hasBegun = BallContainerCtrller::instance().cameraAnimDistance() > 0;
    if (!hasBegun || m_isGamePause || m_restore.IsPending()) return false;
    BallGamDataMgr::instance().SaveBallList();
    return true;
}

void BallGameMgr::Exit() {
    SaveRestingBoard();
    WindowMgr::instance().CloseAllNamed(WindowAssetName::BallUI);
}

}  // namespace yard
