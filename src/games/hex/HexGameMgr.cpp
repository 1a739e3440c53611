/*
 * Runs the hexagon scene from waking to exit: it sets up the scene's managers, turns their events
 * into windows, and restarts or leaves the run. `m_isPlaying` guards restart, exit, saving and
 * release, so these do nothing before `OnWake` has finished or after `_Release`. Leaving goes in a
 * fixed order: save the board, stop what is under way, then give back shared things such as
 * gravity and event handlers.
 */
#include "games/hex/HexGameMgr.h"

#include "building/BuildingManager.h"
#include "building/save/BuildingGameData.h"
#include "core/events/GameEventMgr.h"
#include "core/io/CLog.h"
#include "core/scenepools/SimpleObjectPool.h"
#include "engine/physics/Physics3D.h"
#include "engine/resources/Resources.h"
#include "engine/system/Files.h"
#include "engine/system/Time.h"
#include "gamedata/GameDataMgr.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/HexGameEventMgr.h"
#include "games/hex/HexTimer.h"
#include "games/hex/board/ChessBoardMgr.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/board/CombineMgr.h"
#include "games/hex/effects/HexGfxMgr.h"
#include "games/hex/tools/HammerCtr.h"
#include "games/hex/tools/PlaneCtr.h"
#include "meta/results/GameClearUI.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr float kRestorePlaneDelay = 0.2f;

// Reached from two places: when the clearing offer is refused, and when its video ends without a
// reward.
void OpenGameOver() {
    WindowMgr::instance().OpenUI(WindowAssetName::HexGameOverUI);
}

}  // namespace

void HexGameMgr::OnWake() {
    HexGameDataMgr& data = HexGameDataMgr::instance();
    // Must be read before `ResumeGravity(false)` replaces it, or `_Release` would hand the wrong
    // gravity to the next scene.
    _originalGravity = Physics3D::Gravity();
    ResumeGravity(false);
    _AttachEvents();
    CLog::Log(Files::SaveDir().string());
    // Comes before the window and the managers are set up, so that the stage's rows are in place
    // when they ask for them.
    data.RefreshConfigData();
    WindowMgr::instance().OpenUI(WindowAssetName::HexUI);

    SimpleObjectPool::instance().Init();
    HexGfxMgr::instance().Init();
    ChessSpawner::instance().Init();
    ChessBoardMgr::instance().Init();
    CombineMgr::instance().Init();
    PlaneCtr::instance().Init();
    HammerCtr::instance().UseHammer(false);
    m_isPlaying = true;

    HexTimer::New(kRestorePlaneDelay, [] { PlaneCtr::instance().CreateRecordPlane(); });
    // A round cut off earlier is carried on first; a deal is made here just when there was none to
    // resume.
    if (!CombineMgr::instance().ResumeRound()) ChessSpawner::instance().SpawnNewUnplacedChessList(true);
    data.HexGameLevelStartTime = Time::Now();
    BISDKMgr::instance().TraceEvent(BIEventType::HexStageStart, {data.GameLevel()});
}

// Each handler attached here has its match in `_DetachEvents`, and a new one must be added to
// both.
void HexGameMgr::_AttachEvents() {
    HexGameEventMgr& bus = HexGameEventMgr::instance();
    bus.AttachEvent(HexGameEventType::HexLevelUp, {this, &HexGameMgr::OnScoreLevelUp});
    bus.AttachEvent(HexGameEventType::HexGameOver, {this, &HexGameMgr::OnGameOver});
    bus.AttachEvent(HexGameEventType::HexClear, {this, &HexGameMgr::OnHexClear});
    GameEventMgr::instance().AttachEvent(GameEventType::UseNewSkin, {this, &HexGameMgr::UseNewSkin});
}

void HexGameMgr::_DetachEvents() {
    HexGameEventMgr& bus = HexGameEventMgr::instance();
    bus.DetachEvent(HexGameEventType::HexLevelUp, {this, &HexGameMgr::OnScoreLevelUp});
    bus.DetachEvent(HexGameEventType::HexGameOver, {this, &HexGameMgr::OnGameOver});
    bus.DetachEvent(HexGameEventType::HexClear, {this, &HexGameMgr::OnHexClear});
    GameEventMgr::instance().DetachEvent(GameEventType::UseNewSkin, {this, &HexGameMgr::UseNewSkin});
}

// The record is ended first, then the running round is stopped, and the board is cleared after
// that, so no pending step works on pieces being removed. When going home, `Exit` saves the board
// once more, which is why it must be cleared by then.
void HexGameMgr::ReStartGame(bool isBackHome) {
    if (!m_isPlaying) return;
    HexGameDataMgr::instance().EndRun();
    _StopRun();
    CleanAllHex();
    if (isBackHome) return Exit();

    CombineMgr::instance().RefreshAimLv();
    ChessSpawner::instance().RefreshDifficult();
    ChessSpawner::instance().SpawnNewUnplacedChessList(false);
    HexGameEventMgr::instance().FireEvent(HexGameEventType::UpdateHexUI);
    if (HexGameDataMgr::instance().IsFirstEnterGame()) {
        WindowMgr::instance().OpenUI(WindowAssetName::HexFirstEnterGuideUI);
    }
}

/// Calls off all that is under way, so that none of it reaches the next run.
void HexGameMgr::_StopRun() {
    // Timers and waiting answers go before the managers are stopped, and `RunStopped` is fired
    // last, so its listeners find everything here already called off.
    HexTimer::CancelAllRegisteredTimers();
    HexGameEventMgr::instance().ForgetCallbacks();
    CombineMgr::instance().Stop();
    PlaneCtr::instance().Stop();
    HammerCtr::instance().UseHammer(false);
    HexGfxMgr::instance().StopAllEffects();
    ChessSpawner::instance().RecallLeavingChess();
    HexGameEventMgr::instance().FireEvent(HexGameEventType::RunStopped);
}

// Saving comes first for two reasons: `_Release` clears `m_isPlaying`, without which nothing is
// saved, and `_SaveBoard` must still see a round under way to leave its last whole step in the
// record.
void HexGameMgr::Exit() {
    if (!m_isPlaying) return;
    _SaveBoard();
    _StopRun();
    _Release();
    WindowMgr::instance().CloseAllNamed(WindowAssetName::HexUI);
    ChessSpawner::instance().Destory();
    Resources::UnloadUnused();
}

/// Gives back what outlives the scene; also when the scene is replaced without `Exit`.
void HexGameMgr::_Release() {
    // Reads and clears the flag in one step, so a second call, such as one after `Exit`, returns
    // here and does not release things twice.
    if (!std::exchange(m_isPlaying, false)) return;
    SimpleObjectPool::instance().Destroy();
    Physics3D::SetGravity(_originalGravity);
    _DetachEvents();
    HexGameEventMgr::instance().ForgetCallbacks();
    HexGfxMgr::instance().Destory();
}

// The scene is left just when the building world can be entered, and before entering it. The guide
// mark is set in both cases.
void HexGameMgr::EnterHome() {
    BuildingManager& buildings = BuildingManager::instance();
    if (const int id = BuildingGameData::instance().curLvID(); buildings.CanChangeBuildingSceneTo(id)) {
        Exit();
        buildings.EnterBuindingGame(id, MainGameTypeDefine::e_Hex);
        BISDKMgr::instance().TraceEvent(BIEventType::HexEnterBuild, {"Hex"});
    }
    GameDataMgr::instance().gameData().setTapBuildingGuide(1);
}

// True brings back the gravity found at waking, false sets the game's own, under which `OnWake`
// starts.
void HexGameMgr::ResumeGravity(bool val) {
    Physics3D::SetGravity(val ? _originalGravity : _targetGravity);
}

void HexGameMgr::CleanAllHex() {
    ChessBoardMgr::instance().CleanAllChess();
}

void HexGameMgr::CleanSomeHex() {
    ChessBoardMgr::instance().CleanSomeChess();
}

void HexGameMgr::RefreshSkin() {
    CombineMgr::instance().CreateChessBoard();
    ChessBoardMgr::instance().RefreshChessMaterias();
}

// Saves when focus is lost and not when it returns, as the app may be ended while in the
// background.
void HexGameMgr::OnAppFocus(bool hasFocus) {
    if (!hasFocus) _SaveBoard();
}

// In mid-round the board shows merges that the score has yet to count; the save already holds the round's last
// whole step, with what the next start needs to carry on from it.
void HexGameMgr::_SaveBoard() const {
    if (m_isPlaying && !CombineMgr::instance().IsRoundUnderWay()) ChessBoardMgr::instance().SaveHexData();
}

void HexGameMgr::OnScoreLevelUp() {
    CLog::Log("game lvup");
    WindowMgr::instance().OpenUI(WindowAssetName::HexGameLevelUpUI);
}

void HexGameMgr::OnHexClear() {
    BISDKMgr::instance().TraceEvent(BIEventType::HexStageFail);
    if (auto* offer = WindowMgr::instance().OpenUI<GameClearUI>(WindowAssetName::HexClearUI)) {
        // The answer can come after this object is gone, so the callback holds a `Ref` and tests
        // it before use. Without an opened window no callback is set.
        offer->SetCallback([self = Ref<HexGameMgr>(this)](bool result) {
            if (self) self->ClearHexCallback(result);
        });
    }
}

// Three ways out: a refusal opens the game over, an earned video clears some pieces, and an
// unearned one opens the game over as well. The event reports the player's answer to the offer,
// not whether the video was earned.
void HexGameMgr::ClearHexCallback(bool result) {
    CLog::Log("clean{}", result ? "True" : "False");
    if (result) {
        IronSourceSDKMgr::instance().ShowRewardVideo(
            IronSourceSDKMgr::RewardVideo_Hexclearall, *this,
            [this](bool isEarned) { isEarned ? CleanSomeHex() : OpenGameOver(); });
    } else {
        OpenGameOver();
    }
    BISDKMgr::instance().TraceEvent(BIEventType::HexClear, {result});
}

}  // namespace yard
