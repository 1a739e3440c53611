/*
 * Runs a merge round as a chain of CheckCombine calls over the pieces held in m_round. AddChess
 * fills the list, a call takes one piece out as the root of a search, and a call that finds none
 * left closes the round, saves and has the next move dealt. A piece at the target level breaks in
 * first: timers play the win and move the table on, then call CheckCombine again, so m_round has
 * to outlive the show. ResumeRound rebuilds m_round from a save and joins the same chain; Stop
 * empties it.
 */
#include "games/hex/board/CombineMgr.h"

#include <algorithm>
#include <utility>

#include "core/helpers/Util.h"
#include "core/io/CLog.h"
#include "core/scenepools/SimpleObjectPool.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Template.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/SkinDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "games/hex/CameraMgr.h"
#include "games/hex/ConstData.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/HexGameEventMgr.h"
#include "games/hex/HexTimer.h"
#include "games/hex/board/ChessBoardMgr.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/effects/HexGfxMgr.h"
#include "games/hex/effects/LevelTints.h"
#include "games/hex/tools/PlaneCtr.h"
#include "platform/device/VirbrateHandler.h"
#include "shell/AudioMgr.h"

namespace yard {
namespace {

constexpr float kLeadInSeconds = 0.5f;
/// Placed pieces merge in threes at least.
constexpr int kGroupThatMerges = 3;
constexpr float kRiseSeconds = 0.7f;
// Seconds after the target has broken.
constexpr float kDropAt = 2.3f;
constexpr float kMoveTableAt = 2.35f;
constexpr float kNextTargetAt = 3.35f;
constexpr float kShowCellsAt = 4.35f;
// With the lead-in and the rise before it, a whole win takes 0.5 + 0.7 + 4.65 = 5.85 seconds.
constexpr float kEndAt = 4.65f;

constexpr float kOpenFadeSeconds = 0.2f;
constexpr float kTargetFadeSeconds = 0.1f;
constexpr float kTargetTrailSeconds = 0.7f;
constexpr float kTargetLandsAfter = 1.45f;

// Lower levels go first. On a tie a merged piece goes first, then the smaller ViceId: of (level 3,
// ViceId 1), (2, 5) and (2, 4), all just placed, the last is chosen.
bool GoesFirst(const Chess& chess, const Chess& candidate) {
    if (chess.LvIndex != candidate.LvIndex) return chess.LvIndex < candidate.LvIndex;
    return chess.IsLvUpChess() || chess.ViceId < candidate.ViceId;
}

bool IsOnBoard(const StandingChess& chess) {
    return chess && !chess->IsReleaseReady;
}

// 0 stands for no piece, also for one that is still referred to but about to be released.
int CellOf(const StandingChess& chess) {
    return IsOnBoard(chess) ? chess->Id : 0;
}

HexRoundChessRecord RecordOf(const Chess& chess) {
    return {.id = chess.Id, .isLvUp = chess.IsLvUpChess(), .combo = chess.ComboLv(), .viceId = chess.ViceId};
}

/// The piece on the stored cell, as the round left it; null where the cell is empty.
Chess* Restored(const HexRoundChessRecord& stored) {
    Chess* chess = ChessBoardMgr::instance().GetChess(stored.id);
    if (!chess) return nullptr;
    chess->setIsLvUpChess(stored.isLvUp);
    chess->UpComboLv(stored.combo);
    // GoesFirst breaks ties by ViceId, so it has to come back for the round to go on in the same
    // order.
    chess->ViceId = stored.viceId;
    return chess;
}

}  // namespace

void CombineMgr::Init() {
    _boardContainer = Object().Find("BG_Container");
    SceneObject& target = *Object().Find("AimChess");
    AimChessRender = target.GetInChildren<MeshRenderer>();
    Util::SetLayer(AimChessRender->Object(), ConstData::UnPlacedChess, true);
    _aimAni = target.GetInChildren<Animator>();
    // Needs _boardContainer, which becomes the parent of the model. RefreshAimLv below likewise
    // needs AimChessRender.
    CreateChessBoard();
    ChessSpawner::instance().RefreshDifficult();
    ChessPlane = Object().Find("ChessPlane");
    ChessPlane->SetActive(true);
    RefreshAimLv();
}

void CombineMgr::CreateChessBoard() {
    const std::string& path = SkinConfigManager::instance().Require(SkinDataMgr::instance().hex2048SkinId()).bgPath;
    SimpleObjectPool& pool = SimpleObjectPool::instance();
    // The old model goes back under its name, which SetName below made its path. Renaming a board
    // elsewhere would pool it under a key that Get never asks for.
    if (_board) pool.Release(_board->Name(), _board);
    _board = pool.Get(path);
    if (!_board) _board = Instantiate(path);
    _board->SetName(path);
    _board->SetParent(_boardContainer.Get());
    _board->SetLocalPosition(Vec3(0));
    _ani = _board->GetInChildren<Animator>();
}

void CombineMgr::RefreshAimLv() {
    _currentAimLv = HexGameDataMgr::instance().CurrentTargetLv;
    AimChessRender->SetMaterial(ChessSpawner::instance().GetMateria(_currentAimLv));
}

// Placing a pair leaves planeChess on the second piece. A merge then moves both planeChess and
// miniPlaneChess to its result and raises the count to 1, after which a piece entered without a
// merge no longer changes either.
void CombineMgr::AddChess(Chess& chess, bool isLvUp) {
    if (isLvUp) {
        m_round.miniPlaneChess = &chess;
        ++m_round.currentMaxComboLv;
    }
    if (isLvUp || m_round.currentMaxComboLv == 0) m_round.planeChess = &chess;
    _Enter(chess);
}

void CombineMgr::_Enter(Chess& chess) {
    m_isRoundUnderWay = true;
    m_round._placeChessList.push_back(&chess);
    // Only the first piece to reach the target is kept as the winner. It is in the list as well,
    // from which _TakeCandidate drops it once it is ready for release.
    if (chess.LvIndex >= _currentAimLv && !m_round.winChess) {
        m_round.winChess = chess;
        chess.EndStay();
    }
}

void CombineMgr::AddRecheckChess(Chess& chess) {
    // One piece at most is kept, and only while others wait: with an empty list there is no
    // further search that could change its neighbours.
    if (!m_round._needRecheckChess && !m_round._placeChessList.empty()) m_round._needRecheckChess = &chess;
}

void CombineMgr::Clear() const {
    if (!m_round._placeChessList.empty()) CLog::LogError("Has chess no check!!!!");
}

void CombineMgr::CheckCombine() {
    // Emptied as it is read, so that the call at the end of the show goes on with the round
    // instead of starting the win again.
    if (const Ref<Chess> winner = std::exchange(m_round.winChess, nullptr)) return _LeadIntoWin(*winner);

    const bool hasMerged = m_round.currentMaxComboLv > 0;
    Chess* root = _TakeCandidate();
    // Without a merge the neighbours are as they were, and the search would fail again. Taking the
    // piece leaves the list empty, so AddRecheckChess turns it away after a second failure and the
    // round can end. If there was none to recheck, the null entry is dropped by _TakeCandidate.
    if (!root && hasMerged) {
        m_round._placeChessList.push_back(std::exchange(m_round._needRecheckChess, {}));
        root = _TakeCandidate();
    }
    if (!root) return _EndRound();

    root->CurrentCombineInfo.LastChess = nullptr;
    root->CurrentCombineInfo.IsChecked = true;
    root->CurrentCombineInfo.TargetCombinePos = root->Object().Position();
    if (hasMerged) root->setIsLvUpChess(true);
    root->CheckCombine();
}

Chess* CombineMgr::_TakeCandidate() {
    auto& list = m_round._placeChessList;
    // Pieces may have been merged away since they were entered; they must go before the comparison
    // below dereferences the entries.
    std::erase_if(list, [](const StandingChess& chess) { return !chess || chess->IsReleaseReady; });
    if (list.empty()) return nullptr;
    auto candidate = list.begin();
    for (auto entry = candidate + 1; entry != list.end(); ++entry) {
        if (GoesFirst(**entry, **candidate)) candidate = entry;
    }
    // Refers to the piece and not to its entry, so it stays good after the erase.
    Chess& chosen = **candidate;
    list.erase(candidate);
    return &chosen;
}

void CombineMgr::_EndRound() {
    // The round is emptied and the flag lowered before anything else is told, so StoredRound has
    // nothing to give when the board is saved below.
    const Round round = std::exchange(m_round, {});
    m_isRoundUnderWay = false;
    ChessBoardMgr::instance().RefreshCombineDirInfo();
    PlaneCtr::instance().RefreshPlane(round.planeChess, round.currentMaxComboLv > 0);
    PlaneCtr::instance().TriggerSinglePlane(round.currentMaxComboLv, round.miniPlaneChess);
    HexGameEventMgr::instance().FireEvent(HexGameEventType::HexComboShow, {round.currentMaxComboLv});
    ChessBoardMgr::instance().SaveHexData();
    ChessSpawner::instance().SpawnNewUnplacedChessList(false);
}

std::optional<HexRoundRecord> CombineMgr::StoredRound() const {
    if (!m_isRoundUnderWay) return std::nullopt;
    // The winner is not stored as such: _ResumeStageWin finds it again by its level.
    HexRoundRecord stored{.merges = m_round.currentMaxComboLv,
                          .planeChess = CellOf(m_round.planeChess),
                          .miniPlaneChess = CellOf(m_round.miniPlaneChess)};
    for (const StandingChess& chess : m_round._placeChessList) {
        if (IsOnBoard(chess)) stored.checks.push_back(RecordOf(*chess));
    }
    if (IsOnBoard(m_round._needRecheckChess)) stored.recheck = RecordOf(*m_round._needRecheckChess);
    return stored;
}

bool CombineMgr::ResumeRound() {
    // A stored round comes first. Without one, a piece at the target level or a group ready to
    // merge shows that the game was left in mid-round.
    if (const std::optional<HexRoundRecord>& stored = HexGameDataMgr::instance().Record().Round) {
        _RestoreRound(*stored);
    } else if (!_ResumeStageWin() && !_ResumeUnstoredRound()) {
        return false;
    }
    // The heads-up display has yet to say what shape the screen has.
    HexTimer::New(*this, kLeadInSeconds, [this] { CheckCombine(); });
    return true;
}

void CombineMgr::_RestoreRound(const HexRoundRecord& stored) {
    // Entered by _Enter, since AddChess would change the planes' pieces, which are set from the
    // save below.
    for (const HexRoundChessRecord& check : stored.checks) {
        if (Chess* chess = Restored(check)) _Enter(*chess);
    }
    if (stored.recheck) m_round._needRecheckChess = Restored(*stored.recheck);
    m_round.currentMaxComboLv = stored.merges;
    const ChessBoardMgr& board = ChessBoardMgr::instance();
    m_round.planeChess = board.GetChess(stored.planeChess);
    m_round.miniPlaneChess = board.GetChess(stored.miniPlaneChess);
    // A piece that has reached the target leaves the round's list at once, but stays on the board until its show.
    _ResumeStageWin();
    // Holds even if no stored piece was found again: CheckCombine then ends the round at once and
    // the next move is dealt.
    m_isRoundUnderWay = true;
}

bool CombineMgr::_ResumeStageWin() {
    if (m_round.winChess) return true;
    const std::vector<Chess*> pieces = ChessBoardMgr::instance().AllChess();
    const auto winner = std::ranges::find_if(pieces, [this](Chess* chess) { return chess->LvIndex >= _currentAimLv; });
    if (winner == pieces.end()) return false;
    _Enter(**winner);
    return true;
}

// Saves of an earlier version kept no round. A move is stored from its deal to its placement, and the next from the
// round's end on: a save without one has been left in mid-round.
bool CombineMgr::_ResumeUnstoredRound() {
    const ChessBoardMgr& board = ChessBoardMgr::instance();
    const std::vector<Chess*> pieces = board.AllChess();
    const auto merges = [&](const Chess* chess) { return board.GroupSize(chess->Id) >= kGroupThatMerges; };
    if (HexGameDataMgr::instance().ChessOneLvIndex() > 0 || std::ranges::none_of(pieces, merges)) return false;
    // Which piece was placed last is not known, so all of them are entered and the usual order
    // picks the roots.
    for (Chess* chess : pieces) AddChess(*chess, false);
    return true;
}

void CombineMgr::Stop() {
    m_round = {};
    m_isRoundUnderWay = false;
    // The rest undoes only what a win changes, from _LeadIntoWin to _EndWin; a plain round has
    // hidden nothing.
    if (!std::exchange(m_isShowingWin, false)) return;
    ChessPlane->SetActive(true);
    _ani->Play("idle");
    _aimAni->Object().SetActive(true);
    _aimAni->Play("idle");
    for (const auto& [id, cell] : ChessBoardMgr::instance().Cells()) cell.container->ShowContainerRenderNow(true);
    PlaneCtr::instance().Object().SetActive(true);
    CameraMgr::instance().Frame(Object().Position());
}

void CombineMgr::_LeadIntoWin(Chess& winner) {
    m_isShowingWin = true;
    if (HexGameDataMgr::instance().IsSpecialScreen) CameraMgr::instance().StandBack(0, kLeadInSeconds);
    HexTimer::New(winner, kLeadInSeconds, [this, &winner] { GamWin(winner); });
}

void CombineMgr::GamWin(Chess& winner) {
    PlaneCtr::instance().Object().SetActive(false);
    // The level goes up and the winner leaves the board before the save, so that a game left
    // during the show does not find the same win again. The round still counts as under way, and
    // its remaining pieces can be stored with it.
    HexGameDataMgr::instance().GameLvUp();
    ChessSpawner::instance().RefreshDifficult();
    ChessBoardMgr::instance().RemoveChessInfo(winner.Id);
    ChessBoardMgr::instance().SaveHexData();
    HexGameEventMgr::instance().FireEvent(HexGameEventType::GameLevelUp, {true});

    winner.Halt();
    winner.PlayAni(ConstData::ChessHighAni);
    Tweens::Move(winner.Object(), AimChessRender->Object().Position(), kRiseSeconds).SetEase(Ease::OutBack);
    // Waits just as long as the move takes, so the target breaks when the winner arrives.
    HexTimer::New(winner, kRiseSeconds, [this, &winner] { _BreakTarget(winner); });
}

void CombineMgr::_BreakTarget(Chess& winner) {
    // The level is read for the tint before Clean is called on the winner.
    HexGfxMgr::instance().PlayTinted(ConstData::GameWinEft, AimChessRender->Object().Position(), winner.LvIndex);
    AudioMgr::instance().PlayGameAudio(AudioAssetName::HexPass);
    winner.Clean();
    ChessBoardMgr::instance().ShowContainersRender(false);
    if (GameDataMgr::instance().CanVirbrate()) VirbrateHandler::MidVirbrate();
    CameraMgr::instance().ShowWinAni();
    _ani->CrossFade("open", kOpenFadeSeconds);
    _aimAni->Object().SetActive(false);
    // Done while the target is hidden, so the new level's material is first seen when
    // _ShowNextTarget brings it back. From here on _Enter measures pieces against the new level.
    RefreshAimLv();

    HexTimer::New(*this, kDropAt, [this] { _DropPieces(); });
    HexTimer::New(*this, kMoveTableAt, [this] { _MoveTable(); });
    HexTimer::New(*this, kNextTargetAt, [this] { _ShowNextTarget(); });
    HexTimer::New(*this, kShowCellsAt, [] { ChessBoardMgr::instance().ShowContainersRender(true); });
    HexTimer::New(*this, kEndAt, [this] { _EndWin(); });
}

void CombineMgr::_DropPieces() {
    // The plane stays hidden for the 0.05 seconds until _MoveTable shows it at the new place.
    ChessPlane->SetActive(false);
    ChessBoardMgr::instance().DropChess();
}

void CombineMgr::_MoveTable() {
    // Adds to the present position, so each win takes the table one kStageDepth further. Stop
    // therefore frames the camera on where the table is now, not on a fixed start.
    Object().SetPosition(Object().Position() + kForward * ConstData::kStageDepth);
    ChessPlane->SetActive(true);
    _ani->Play("close");
}

void CombineMgr::_ShowNextTarget() {
    _aimAni->Object().SetActive(true);
    _aimAni->CrossFade("Chess_appear_anim", kTargetFadeSeconds);
    SceneObject& target = AimChessRender->Object();
    // _currentAimLv is already the new level here. Tint accepts the null that a failed PlayEffect
    // returns.
    Tint(HexGfxMgr::instance().PlayEffect(ConstData::AimChessStartAppearEft, target, kTargetTrailSeconds),
         _currentAimLv);
    HexTimer::New(target, kTargetLandsAfter,
                  [&target] { HexGfxMgr::instance().PlayEffect(ConstData::AimChessAppearEft, target.Position()); });
}

void CombineMgr::_EndWin() {
    m_isShowingWin = false;
    PlaneCtr::instance().Object().SetActive(true);
    HexGameEventMgr::instance().FireEvent(HexGameEventType::GameLevelUp, {false});
    if (HexGameDataMgr::instance().IsSpecialScreen) {
        CameraMgr::instance().StandBack(HexGameDataMgr::WindowOffset, kLeadInSeconds);
    }
    // Takes up the round that the win broke off. With no piece left to check, this ends it and
    // deals the next move.
    CheckCombine();
}

}  // namespace yard
