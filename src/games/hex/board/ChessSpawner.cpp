/*
 * Deals the next move, one piece or a pair, carries it under the pointer and puts it on the board.
 * SpawnNewUnplacedChessList picks a protective, a stored or a random move, and CreateRecordChess
 * builds it in the carrier ChessNode. Touches then lead either to Tap, which lets OnFrame swap a
 * pair, or to _Place, which hands the pieces to CombineMgr and saves. SpawnNewChess adds the
 * result of a merge and starts the search for the next one. The waiting pieces, their home places
 * and the swap and drag flags are shared by all these steps, and _ForgetMove resets them.
 */
#include "games/hex/board/ChessSpawner.h"

#include <algorithm>

#include "core/helpers/Util.h"
#include "core/helpers/Utils.h"
#include "core/io/CLog.h"
#include "core/io/StoredCheck.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/system/Random.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "games/hex/ConstData.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/HexGameEventMgr.h"
#include "games/hex/HexTimer.h"
#include "games/hex/board/ChessPool.h"
#include "games/hex/board/CombineMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

constexpr Vec3 kWaitingEuler{0, 0, -180};
constexpr int kMostPairsToProtect = 3;
/// With no more free pairs than this, a novice is dealt no random pair.
constexpr int kTightPairsForNovice = 5;
// Of the draws 0 to 9, 0 to 3 give a single and 4 to 9 a pair, if a pair is allowed at all.
constexpr int kSinglesInTen = 4;
constexpr float kNextSearchDelay = 0.2f;
constexpr float kStrikePollSeconds = 0.2f;

// Added once for each handled touch movement, whatever the real frame time. The thirteenth reaches
// 0.26, passes the limit below and turns the touch into a drag.
constexpr float kTapTimePerFrame = 0.02f;
constexpr float kLongestTap = 0.25f;
constexpr float kTapReach = 0.2f;
constexpr float kTiltPerUnit = 180;
constexpr float kTiltSpeed = 3;
constexpr float kNearDegrees = 5;
// The half turn of a swap takes about 0.6 seconds at this speed, so the limit below normally stays
// out of play.
constexpr float kSwapDegreesPerSecond = 300;
constexpr float kLongestSwap = 0.7f;

Vec2 PlaceInCarrier(const Chess& chess) {
    const Vec3 position = chess.Object().LocalPosition();
    return {position.x, position.z};
}

void PutInCarrier(Chess& chess, Vec2 place) {
    chess.Object().SetLocalPosition({place.x, 0, place.y});
}

bool IsKnownLevel(int level) {
    return ChessSpawner::instance().GetMateria(level) != nullptr;
}

// Each direction that has a free pair is equally likely, however many pairs it has. At least one
// free pair must exist, or there is nothing to draw from.
LinkType DrawFreeDirection() {
    std::vector<LinkType> free;
    for (const LinkType type : kLinkTypes) {
        if (!ChessBoardMgr::instance().FreePairs(type).empty()) free.push_back(type);
    }
    return free[Random::Int(0, static_cast<int>(free.size()))];
}

}  // namespace

void ChessSpawner::Init() {
    const HexGameDataMgr& data = HexGameDataMgr::instance();
    _chessRes = Resources::Require<Template>(kChessPath);
    m_dicChessPrefab.clear();
    for (int level = 1; level <= data.CurrentTargetLv; ++level) GetMateria(level);
    // Until the first pair has been introduced, the first random move after this is a single.
    // CreateRandomChess then sets the flag, so that a pair can follow.
    canCreateDouble = !data.IsFirstCreateDoubleChess();
    ChessNode = Object().Find("ChessNode");
    OutLineChess = Object().Find("OutLineChess");
    OutLineChess->SetActive(false);
}

void ChessSpawner::Destory() {
    _chessRes = nullptr;
    _ForgetMove();
    m_dicChessPrefab.clear();
}

// The upper bound is exclusive, hence the one added: a highest level of 4 gives 5, and draws reach
// 4. The lower bounds stay at 1 or above because a level of 0 or less stands for no piece.
void ChessSpawner::RefreshDifficult() {
    const HexGameDataMgr& data = HexGameDataMgr::instance();
    chessOneMini = std::max(1, data.ChessOneMiniLv());
    chessTwoMini = std::max(1, data.ChessTwoMiniLv());
    chessMax = data.ChessMaxLv() + 1;
}

// Returns null for a level without a material. A failed load is not remembered, so it is tried
// again at the next call.
MaterialPtr ChessSpawner::GetMateria(int lvId) {
    if (const auto cached = m_dicChessPrefab.find(lvId); cached != m_dicChessPrefab.end()) return cached->second;
    MaterialPtr material = Resources::Load<Material>(MateriaPath + std::to_string(lvId));
    if (material) m_dicChessPrefab[lvId] = material;
    return material;
}

// Takes an idle piece of this level or builds a new one. A pooled piece still carries the state of
// its last use, so the secondary id and the release flag are reset either way.
Chess& ChessSpawner::GetChess(int id) {
    Chess* chess = ChessPool::instance().GetChessFromPool(id);
    if (!chess) {
        chess = &_chessRes->Instantiate().Add<Chess>();
        m_madeChess.push_back(chess);
    }
    chess->Object().SetActive(true);
    chess->LvIndex = id;
    chess->ViceId = 0;
    chess->IsReleaseReady = false;
    chess->Init();
    return *chess;
}

// Cleans pieces that were told to leave but are still on show. A piece that its cell still holds
// is spared, and references whose object is gone are skipped.
void ChessSpawner::RecallLeavingChess() {
    for (const Ref<Chess>& chess : m_madeChess) {
        const bool isOnShow = chess && chess->Object().IsActive();
        if (isOnShow && chess->IsReleaseReady && ChessBoardMgr::instance().GetChess(chess->Id) != chess.Get()) {
            chess->Clean();
        }
    }
}

// Clears away the old move, then takes the first choice that applies: wait for a pending strike,
// stop on a lost board, deal a protective move, restore the stored one, or draw at random. The
// strike is checked before IsFailed, since that call raises the event for a lost board.
void ChessSpawner::SpawnNewUnplacedChessList(bool isRecord) {
    if (!m_waiting.empty()) CLog::LogWarning("_unPlacedChessOne is not null:test Restart");
    for (const Ref<Chess>& leftover : m_waiting) leftover->Object().Destroy();
    _ForgetMove();
    _ReturnCarrier();

    const ChessBoardMgr& board = ChessBoardMgr::instance();
    if (board.IsAwaitingStrike()) {
        HexTimer::New(*this, kStrikePollSeconds, [this] { SpawnNewUnplacedChessList(false); });
    } else if (!board.IsFailed() && !CreateProtectChess() && !(isRecord && _RestoreChess())) {
        CreateRandomChess();
    }
}

void ChessSpawner::RefreshUnplacedChess() {
    // Copied because _ForgetMove empties the list. The pieces are pooled before the new deal,
    // which finds nothing waiting and may use them again.
    const std::vector<Ref<Chess>> rejected = m_waiting;
    _ForgetMove();
    for (const Ref<Chess>& chess : rejected) ChessPool::instance().AddToPool(*chess);
    SpawnNewUnplacedChessList(false);
}

// Drops the references but leaves the pieces where they are, so it also serves after a placement,
// when they already stand on the board. The cell lights go out before the list is cleared, and the
// outline returns to this object so that it does not stay with a piece that has moved on.
void ChessSpawner::_ForgetMove() {
    for (const Ref<Chess>& chess : m_waiting) chess->LightCell(false);
    m_waiting.clear();
    isProtectSelectOne.reset();
    isRotate = IsMovingChess = false;
    OutLineChess->SetActive(false);
    OutLineChess->SetParent(&Object(), Keep::Local);
}

void ChessSpawner::_ReturnCarrier() {
    ChessNode->SetParent(&Object());
    Util::SetNormalize(*ChessNode);
}

// Applies with three free pairs or fewer while the novice protection is on. Both pieces get the
// level of the lowest piece next to the chosen pair, so the move has a neighbour to match. Returns
// false if no pair qualifies, and the deal goes on.
bool ChessSpawner::CreateProtectChess() {
    const ChessBoardMgr& board = ChessBoardMgr::instance();
    if (board.CheckEnableSpawn() > kMostPairsToProtect || !HexGameDataMgr::instance().IsNoviceProtection())
        return false;
    const auto pair = board.GetProtectChess();
    if (pair) CreateRecordChess(pair->LvId, pair->LvId, pair->dir, pair->isSelcetChessOne);
    return pair.has_value();
}

bool ChessSpawner::_RestoreChess() {
    const HexGameDataMgr& data = HexGameDataMgr::instance();
    const int one = data.ChessOneLvIndex();
    const int two = data.ChessTwoLvIndex();
    const auto stored = std::ranges::find(kLinkTypes, static_cast<LinkType>(data.ChessDir()));
    // A stored number that is no known direction falls back to Row.
    const LinkType dir = stored == kLinkTypes.end() ? LinkType::Row : *stored;
    // Nothing is stored after a placement, which sets the levels to kNone.
    if (one <= 0) return false;
    // Every move is dealt below the stage's target, which a stored one may not skip.
    const auto isSound = [&data](int level) { return IsKnownLevel(level) && level < data.CurrentTargetLv; };
    if (!isSound(one) || (two > 0 && !isSound(two))) {
        data.WaitingMoveCheck().Reject(
            fmt::format("the stored move of level {}{} cannot be dealt in this stage; a new "
                        "one is dealt",
                        one, two > 0 ? fmt::format(" and {}", two) : ""));
        return false;
    }
    // A save of an earlier version may hold a pair already played in mid-round, which may fit nowhere: a dead end.
    if (two > 0 && ChessBoardMgr::instance().FreePairs(dir).empty()) return false;
    CreateRecordChess(one, two, dir);
    return true;
}

void ChessSpawner::CreateRandomChess() {
    const HexGameDataMgr& data = HexGameDataMgr::instance();
    const int tightPairs = data.IsNoviceProtection() ? kTightPairsForNovice : 0;
    // A novice needs at least 6 free pairs for this, other players at least 1. That also ensures
    // that DrawFreeDirection has something to choose from.
    const bool mayBePair = ChessBoardMgr::instance().CheckEnableSpawn() > tightPairs && canCreateDouble;
    const bool isPair = Random::Int(0, 10) >= kSinglesInTen && mayBePair;
    const int one = Random::Int(chessOneMini, chessMax);
    if (isPair) {
        if (data.IsFirstCreateDoubleChess()) _ShowPairGuide();
        const int two = Random::Int(chessTwoMini, chessMax);
        CreateRecordChess(one, two, DrawFreeDirection());
    } else {
        CreateRecordChess(one, HexGameDataMgr::kNone, LinkType::Row);
    }
    canCreateDouble = true;
}

// The first-pair flag is cleared only when the guide calls back, so a pair dealt before then opens
// the guide again. The callback also performs the tap, which swaps the pair.
void ChessSpawner::_ShowPairGuide() {
    HexGameEventMgr& bus = HexGameEventMgr::instance();
    WindowMgr::instance().OpenUI(WindowAssetName::HexSpawnGuideUI);
    bus.FireEvent(HexGameEventType::HexGuide_Spawn, {Object().Position()});
    bus.SetMsgCallback(HexGameEventType::HexGuide_Spawn, [this](bool) {
        HexGameDataMgr::instance().setIsFirstCreateDoubleChess(false);
        Tap();
    });
}

// Stores the levels before building the pieces, so that _RestoreChess can deal the same move
// again. A single stays at the carrier's centre and leaves before InitDir, which needs two pieces.
void ChessSpawner::CreateRecordChess(int one, int two, LinkType dir, std::optional<bool> side) {
    HexGameDataMgr& data = HexGameDataMgr::instance();
    data.setChessOneLvIndex(one);
    data.setChessTwoLvIndex(two > 0 ? two : HexGameDataMgr::kNone);
    SpawnNewUnplacedChess(one);
    if (two <= 0) return;

    SpawnNewUnplacedChess(two);
    if (one == two) {
        // The piece with the lower `ViceId` is the one that the other merges into.
        isProtectSelectOne = side;
        // With no side given, piece 0 gets 1 and piece 1 keeps 0, so piece 1 is merged into and
        // wears the outline. A side of false turns this round; a given side shows no outline.
        m_waiting[side.value_or(true) ? 0 : 1]->ViceId = 1;
        if (!side) _ShowOutline(*m_waiting[1]);
    }
    InitDir(dir);
}

void ChessSpawner::SpawnNewUnplacedChess(int level) {
    Chess& chess = GetChess(level);
    chess.Object().SetParent(ChessNode.Get());
    chess.Object().SetLocalPosition(Vec3(0));
    chess.Object().SetLocalEuler(kWaitingEuler);
    chess.InitUnPlacedState();
    m_waiting.push_back(chess);
}

// Puts the pair on opposite sides of the carrier's centre, spaced like neighbouring cells. In a
// row they are 2D apart; on an oblique they are D apart sideways and 1.5R apart along the other
// axis, as two cells of adjoining rows are.
void ChessSpawner::InitDir(LinkType type) {
    HexGameDataMgr& data = HexGameDataMgr::instance();
    const float side = type == LinkType::LeftOblique ? -1 : 1;
    const Vec2 first = type == LinkType::Row ? Vec2(data.HexColliderD, 0)
                                             : Vec2(side * data.HexColliderD / 2, -0.75f * data.HexColliderR);
    m_homes = {first, -first};
    for (std::size_t i = 0; i < m_homes.size(); ++i) PutInCarrier(*m_waiting[i], m_homes[i]);
    data.setChessDir(static_cast<int>(type));
}

void ChessSpawner::_ShowOutline(Chess& chess) {
    OutLineChess->SetParent(chess.Render.Get(), Keep::Local);
    Util::SetNormalize(*OutLineChess);
    OutLineChess->SetActive(true);
}

// Puts the result of a merge on its cell, adds it to the current round and saves. Without a
// level-up the next search follows after a short delay, so merges can chain.
void ChessSpawner::SpawnNewChess(int lvIndex, ChessContainer& chessContainer, int comboLv) {
    HexGameDataMgr& data = HexGameDataMgr::instance();
    Chess& chess = GetChess(lvIndex);
    data.setCurrentMaxComLv(std::max(lvIndex, data.CurrentMaxComLv()));
    chess.SetChessContainer(chessContainer);
    chess.UpComboLv(comboLv);
    chess.InitPlacedState(true, false);
    CombineMgr::instance().AddChess(chess, true);
    // With the score, so that a crash cannot keep the points of a merge and lose the merge.
    ChessBoardMgr::instance().SaveHexData();

    const bool hasLevelledUp = data.OnCombine(lvIndex, comboLv);
    HexGameEventMgr::instance().FireEvent(HexGameEventType::UpdateHexUI);
    // After a level-up it is the reward window that carries on.
    if (!hasLevelledUp) HexTimer::New(kNextSearchDelay, [] { CombineMgr::instance().CheckCombine(); });
}

bool ChessSpawner::IsAllSuit() const {
    // A check over an empty list would succeed, so a missing move has to be ruled out first.
    return !m_waiting.empty() &&
           std::ranges::all_of(m_waiting, [](const auto& chess) { return chess->IsSuitEnable(); });
}

Vec3 ChessSpawner::_PointerInWorld(Vec2 pos) const {
    const Camera& camera = *Camera::Main();
    // Uses the carrier's distance from the camera as the depth, so the point lies where the
    // carrier is.
    return camera.ScreenToWorld({pos, camera.WorldToScreen(ChessNode->Position()).z});
}

void ChessSpawner::TouchBegin(Vec2 pos, SceneObject&) {
    if (m_waiting.empty()) return;
    for (const Ref<Chess>& chess : m_waiting) chess->PlayAni(ConstData::ChessLiftAni);
    ChessNode->SetParent(nullptr);
    IsMovingChess = true;
    // A touch during a running swap cannot count as a tap, so it cannot start a second swap; it is
    // a drag from the start.
    IsEnableTap = !isRotate;
    TapTime = 0;
    startPos = _PointerInWorld(pos);
    currentEuler = kWaitingEuler;
}

// While the touch may still be a tap, the carrier stays put and the distance is measured from
// where the touch began. Once it is a drag, the carrier jumps to the pointer plus an offset and
// then follows the pointer's steps, which keeps that offset. Positions off the screen are ignored.
void ChessSpawner::Touching(Vec2 pos) {
    if (!IsMovingChess || !Screen::Area().Contains(pos)) return;
    const Vec3 endPos = _PointerInWorld(pos);
    Vec3 position = ChessNode->Position();
    if (IsEnableTap) {
        TapTime += kTapTimePerFrame;
        IsEnableTap = glm::distance(startPos, endPos) <= kTapReach && TapTime < kLongestTap;
        if (IsEnableTap) return;
        position = endPos + kCarryOffset;
    } else {
        _Tilt(endPos.x - startPos.x);
        position += endPos - startPos;
    }
    // A shaking camera must not lift the move off the board's plane.
    ChessNode->SetPosition({Vec2(position), Object().Position().z});
    startPos = endPos;
    _RefreshCells();
}

// The second piece trails the first by a frame.
void ChessSpawner::_Tilt(float sideways) {
    // A step of 0.1 to the side asks for a lean of 18 degrees, from -180 to -162. At 0.02 seconds
    // a frame the first step covers 6 percent of that, about 1.1 degrees. Within 5 degrees of the
    // target the piece eases back to its resting angle.
    const Vec3 target = kWaitingEuler + kForward * sideways * kTiltPerUnit;
    if (m_waiting.size() > 1) m_waiting[1]->Object().SetLocalEuler(currentEuler);
    currentEuler = std::abs(currentEuler.z - target.z) < kNearDegrees
                       ? Lerp(currentEuler, kWaitingEuler, Time::Delta())
                       : Lerp(currentEuler, target, Time::Delta() * kTiltSpeed);
    m_waiting[0]->Object().SetLocalEuler(currentEuler);
}

void ChessSpawner::_RefreshCells() {
    // All pieces are probed before any cell is lit, because IsAllSuit depends on every one of
    // them.
    for (const Ref<Chess>& chess : m_waiting) chess->ProbeCell();
    for (const Ref<Chess>& chess : m_waiting) chess->LightCell(IsAllSuit());
}

void ChessSpawner::TouchEnd(Vec2) {
    // Ignores an end without a touch in progress, including one whose move was dropped in the
    // meantime.
    if (!std::exchange(IsMovingChess, false)) return;
    if (IsEnableTap) return Tap();
    for (const Ref<Chess>& chess : m_waiting) {
        chess->Object().SetLocalEuler(kWaitingEuler);
        chess->PlayAni(ConstData::ChessFallAni);
    }
    if (IsAllSuit()) return _Place();
    _ReturnCarrier();
    // Probes again from the home place, so that the cells found at the drop point do not stay
    // selected.
    _RefreshCells();
}

void ChessSpawner::_Place() {
    CombineMgr& round = CombineMgr::instance();
    // The round starts empty and holds just the pieces of this move when the search begins.
    round.Clear();
    for (const Ref<Chess>& chess : m_waiting) {
        chess->InitPlacedState(false, false);
        chess->SuitSucceed();
        round.AddChess(*chess, false);
    }
    _ForgetMove();
    // In one frame, so that a save never holds the move both on the board and waiting to be dealt again.
    HexGameDataMgr& data = HexGameDataMgr::instance();
    data.setChessOneLvIndex(HexGameDataMgr::kNone);
    data.setChessTwoLvIndex(HexGameDataMgr::kNone);
    data.setChessDir(HexGameDataMgr::kNone);
    ChessBoardMgr::instance().SaveHexData();
    round.CheckCombine();
}

void ChessSpawner::Tap() {
    _ReturnCarrier();
    isRotate = m_waiting.size() > 1;
    RotateTime = 0;
    for (const Ref<Chess>& chess : m_waiting) {
        chess->PlayAni(ConstData::ChessFallAni);
        // The colliders of a pair are off during the swap, and _FinishSwap turns them on again. A
        // single has no swap, so its collider stays on.
        chess->SetSphereColliderEnable(!isRotate);
    }
}

void ChessSpawner::OnFrame() {
    if (!isRotate) return;
    RotateTime += Time::Delta();
    const float degrees = kSwapDegreesPerSecond * Time::Delta();
    // Only the first piece is turned towards the other home; the second is placed as its mirror
    // image, so they stay opposite each other.
    const Vec2 first = Utils::RoateVectorToVectorByMatrix(PlaceInCarrier(*m_waiting[0]), m_homes[1], degrees);
    const bool isNear = glm::dot(Normalized(first), Normalized(m_homes[1])) > std::cos(glm::radians(kNearDegrees));
    // The time limit ends the swap even if a long frame carried the piece past the narrow 5 degree
    // window.
    if (isNear || RotateTime > kLongestSwap) return _FinishSwap();
    PutInCarrier(*m_waiting[0], first);
    PutInCarrier(*m_waiting[1], -first);
}

void ChessSpawner::_FinishSwap() {
    // For a protective pair the secondary ids change hands, so each stays with its place and not
    // with its piece. In other equal pairs the id moves along with the piece.
    if (isProtectSelectOne) std::swap(m_waiting[0]->ViceId, m_waiting[1]->ViceId);
    isRotate = false;
    // The homes are swapped and the order of the pieces is kept, so index 0 still means the same
    // piece. Setting the exact places afterwards removes what the turn left over.
    std::swap(m_homes[0], m_homes[1]);
    for (std::size_t i = 0; i < m_homes.size(); ++i) {
        m_waiting[i]->SetSphereColliderEnable(true);
        PutInCarrier(*m_waiting[i], m_homes[i]);
    }
}

}  // namespace yard
